#include "engine/platform/PreferenceFile.hpp"
#include "TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/SqlitePreferenceStore.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <random>
#include <regex>
#include <sqlite3.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct PreferenceFileTest : ::testing::Test {
    TempFolder folder;
    CapturingLogSink log;

    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // PlayerPrefs is static and outlives the fixture, so the file store is dropped here,
        // before the destructor of `folder` deletes the directory under it.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Engine::Reset();
    }
    fs::path File() const { return folder / PreferenceFile::fileName; }
    void CloseStore() { PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>()); }
};

// Binary mode keeps zero bytes and line ends as they are, so results can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces earlier content. The temporary stream closes at the end of the statement, so the bytes
// can be read back from the next line on.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The bytes depend on the size alone, so a test can call this again to get the expected content.
// They start 7, 138, 18, which is not how a SQLite file begins.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

// Files of the folder whose names start with the preferences file's damaged-copy prefix.
std::vector<std::string> DamagedCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind(std::string(PreferenceFile::fileName) + ".corrupt-", 0) == 0)
            names.push_back(name);
    }
    // Directory order is unspecified. Sorted, a copy comes before its own journals, because its
    // name is a prefix of theirs.
    std::sort(names.begin(), names.end());
    return names;
}

// The clock the stamp is taken from; std::time may read a coarser one that lags it by a tick.
std::time_t Now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// Gives -1 for text that does not parse, which is earlier than any real `before` and so fails the
// check. timegm reads the fields as UTC, where mktime would shift them by the local zone.
std::time_t ParseUtcStamp(const std::string& stamp) {
    std::tm utc{};
    std::istringstream in(stamp);
    in >> std::get_time(&utc, "%Y%m%dT%H%M%SZ");
    return in.fail() ? -1 : timegm(&utc);
}

// Replaces the file with a database made by `sql`, as another program would leave it.
std::function<void(const fs::path&)> ForeignDatabase(const char* sql) {
    // The pointer is captured, not the text, so `sql` must outlive the returned function; the
    // callers pass literals.
    return [sql](const fs::path& file) {
        // Without this, sqlite3_open would open the sound database and the statement would run
        // inside it.
        fs::remove(file);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
}

struct DamageCase {
    const char* name;
    // Leaves a damaged file in the folder; the fixture has made a sound one with entries first.
    std::function<void(const fs::path& file)> damage;
    // Set when the damage includes journal files, which then have to be moved aside together with
    // the main file.
    bool withWal;
};
} // namespace

// Play goes on from the last good copy kept beside the file, or with a fresh file when there is
// none.
TEST_F(PreferenceFileTest, ADamagedFileIsMovedAsideAndPlayGoesOnFromItsGoodCopyOrAFreshOne) {
    const DamageCase cases[] = {
        {"garbage", [](const fs::path& file) { WriteAll(file, Garbage(8192)); }, false},
        {"garbage with its journal",
         [](const fs::path& file) {
             WriteAll(file, Garbage(8192));
             WriteAll(file.string() + "-wal", Garbage(5000));
             WriteAll(file.string() + "-shm", Garbage(300));
         },
         true},
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         false},
        {"a preferences table of other columns",
         ForeignDatabase("CREATE TABLE prefs (name TEXT, score INTEGER)"), false},
        {"a schema format number no SQLite knows (header byte 47)",
         [](const fs::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(47);
             bytes.put(static_cast<char>(47));
         },
         false},
        {"another program's database",
         ForeignDatabase("CREATE TABLE scores (name TEXT, score INTEGER)"), false},
    };
    for (const auto& c : cases)
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withCopy ? ", with a good copy" : ", with none"));
            TempFolder caseFolder;
            const fs::path file = caseFolder / PreferenceFile::fileName;
            PlayerPrefs::UseDataFolder(caseFolder.path);
            for (int i = 0; i < 300; ++i)
                PlayerPrefs::SetString("entry " + std::to_string(i), std::string(100, 'e'));
            Engine::Step(1.0f / 60);
            CloseStore();
            if (!withCopy) fs::remove(SqlitePreferenceStore::GoodCopyOf(file));
            c.damage(file);
            const std::string damagedBytes = ReadAll(file);
            log.lines.clear();

            const std::time_t before = Now();
            PlayerPrefs::UseDataFolder(caseFolder.path);
            const std::time_t after = Now();

            // The copy, then its journal files where there were any.
            const auto copies = DamagedCopies(caseFolder.path);
            ASSERT_GE(copies.size(), c.withWal ? 3u : 1u);
            std::smatch stamp;
            ASSERT_TRUE(std::regex_match(copies[0], stamp,
                                         std::regex(R"(prefs\.sqlite3\.corrupt-(\d{8}T\d{6}Z))")))
                << copies[0];
            EXPECT_GE(ParseUtcStamp(stamp[1]), before);
            EXPECT_LE(ParseUtcStamp(stamp[1]), after);
            EXPECT_TRUE(ReadAll(caseFolder / copies[0]) == damagedBytes);
            const std::vector<std::string> journals(copies.begin() + 1, copies.end());
            for (const auto& name : journals)
                EXPECT_TRUE(name == copies[0] + "-shm" || name == copies[0] + "-wal") << name;
            if (c.withWal) {
                EXPECT_TRUE(ReadAll(caseFolder / (copies[0] + "-wal")) == Garbage(5000));
            }
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].level, LogLevel::Error);
            EXPECT_TRUE(log.Contains((caseFolder / copies[0]).string()));

            // The copy or a fresh file is on disk: what the game writes now is there next run.
            EXPECT_EQ(PlayerPrefs::Entries().size(), withCopy ? 300u : 0u);
            EXPECT_EQ(log.Contains("went back to its last good copy, of "), withCopy)
                << log.lines[0].text;
            PlayerPrefs::SetInt("Coins", 12);
            Engine::Step(1.0f / 60);
            CloseStore();
            PlayerPrefs::UseDataFolder(caseFolder.path);
            EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 12);
            EXPECT_EQ(log.lines.size(), 1u);
            CloseStore();
        }
}

TEST_F(PreferenceFileTest, ALaterDamageKeepsTheEarlierCopy) {
    // The two sizes differ so that each copy can be recognised below.
    WriteAll(File(), Garbage(4096));
    PlayerPrefs::UseDataFolder(folder.path);
    CloseStore();
    WriteAll(File(), Garbage(9000));
    PlayerPrefs::UseDataFolder(folder.path);

    const auto copies = DamagedCopies(folder.path);
    // Both copies may be made within the same second, so the stamp alone does not keep the names
    // apart. Two names show that the second did not replace the first.
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::size_t> sizes;
    for (const auto& name : copies)
        sizes.push_back(fs::file_size(folder / name));
    // The order of the names need not be the order of the damage, so only the set of sizes is
    // compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4096, 9000}));
    EXPECT_EQ(log.CountErrors(), 2u);
}

// A new store has nothing worth a copy: a first start's commits are copied when it quits (or a
// minute on), not before its first frame. One that holds entries and has no copy (an earlier
// game's) gets one as it opens.
TEST_F(PreferenceFileTest, TheGoodCopyIsMadeOnceThereIsSomethingToKeep) {
    const fs::path copy = SqlitePreferenceStore::GoodCopyOf(File());
    PlayerPrefs::UseDataFolder(folder.path);
    EXPECT_FALSE(fs::exists(copy)) << "an empty store";
    PlayerPrefs::SetInt("Coins", 3);
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(fs::exists(copy)) << "after a first start's first commit";
    Engine::Quit();
    ASSERT_TRUE(fs::exists(copy)) << "after quitting";
    EXPECT_NE(ReadAll(copy).find("Coins"), std::string::npos);
    CloseStore();
    fs::remove(copy);
    PlayerPrefs::UseDataFolder(folder.path);
    EXPECT_TRUE(fs::exists(copy)) << "a store with entries and no copy";
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(PreferenceFileTest, AMissingFolderIsCreated) {
    const fs::path nested = folder / "a" / "b" / "tarnvale";
    PlayerPrefs::UseDataFolder(nested);
    PlayerPrefs::SetString("Game Type", "Campaign");
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(fs::is_regular_file(nested / PreferenceFile::fileName));
    EXPECT_EQ(log.lines.size(), 0u);
}

// Tests run as root, where permissions do not stop writes: make the folder unusable by its shape.
TEST_F(PreferenceFileTest, AFolderThatCannotBeUsedGivesAnInMemoryStoreForTheRun) {
    // The functions run inside the loop, one per case, so each obstacle is made just before it is
    // tried.
    const std::pair<const char*, std::function<fs::path()>> cases[] = {
        {"parent is a file",
         [&] {
             WriteAll(folder / "plain", "x");
             return folder / "plain" / "tarnvale";
         }},
        {"folder is a file",
         [&] {
             WriteAll(folder / "taken", "x");
             return folder / "taken";
         }},
        {"preferences file is a folder",
         [&] {
             fs::create_directories(folder / "data" / PreferenceFile::fileName);
             return folder / "data";
         }},
        {"no folder known", [] { return fs::path(); }},
    };
    for (const auto& [name, makeFolder] : cases) {
        SCOPED_TRACE(name);
        log.lines.clear();
        PlayerPrefs::UseDataFolder(makeFolder());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("kept in memory"));
        // A failed cast gives null, so this proves which kind of store is in use, not only that
        // there is one.
        EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(PlayerPrefs::Store()), nullptr);

        PlayerPrefs::SetInt("Coins", 3);
        // Several frames with a changed entry: none may add a log line, as the count below stays
        // at one.
        for (int i = 0; i < 3; ++i)
            Engine::Step(1.0f / 60);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// Files SQLite opens but will only read: they are played with as read-only files from the
// first frame, not retried every frame and lost at quit.
TEST_F(PreferenceFileTest, AStoreTheLibraryWillOnlyReadIsReadOnlyFromTheStart) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a file format newer than it writes (header byte 18 set to 3)",
         [](const fs::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(18);
             bytes.put(3);
         }},
        {"a folder in place of the -shm",
         [](const fs::path& file) { fs::create_directory(file.string() + "-shm"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TempFolder caseFolder;
        PlayerPrefs::UseDataFolder(caseFolder.path);
        PlayerPrefs::SetInt("Coins", 25649);
        Engine::Step(1.0f / 60);
        CloseStore();
        damage(caseFolder / PreferenceFile::fileName);
        log.lines.clear();

        PlayerPrefs::UseDataFolder(caseFolder.path);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25649);
        EXPECT_EQ(PlayerPrefs::SaveProblem(),
                  "Nothing will be saved this session: the save file is read-only");
        PlayerPrefs::SetInt("Coins", 25700);
        for (int i = 0; i < 3; ++i)
            Engine::Step(1.0f / 60);
        Engine::Quit();
        EXPECT_EQ(log.CountErrors(), 1u) << "said once, at the start";
        EXPECT_TRUE(log.Contains("can only be read")) << log.lines.front().text;
        CloseStore();
    }
}

namespace {
// A store as a player's would be after some play, closed as the game closes it.
const std::map<std::string, PrefValue> savedEntries = {
    {"Coins", std::int32_t{25649}},
    {"Toughness", std::int32_t{2}},
    {"Sensitivity", 0.75f},
    {"CurrentWeapon", std::string("M4A1")},
    {"GState", std::string(600, 'g')},
    {"TotalKills", std::int32_t{1234}},
    {"Music", std::string("off")},
    {"HeadshotKills", std::int32_t{-7}},
};

void SaveEntries(const fs::path& folder) {
    PlayerPrefs::UseDataFolder(folder);
    for (const auto& [key, value] : savedEntries) {
        if (auto* i = std::get_if<std::int32_t>(&value)) PlayerPrefs::SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
        if (auto* t = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *t);
    }
    Engine::Step(1.0f / 60);
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
}

// Changes the byte `at` bytes past the first place `text` is found.
void ChangeByteAfter(const fs::path& file, const std::string& text, std::size_t at, char change) {
    std::string bytes = ReadAll(file);
    const std::size_t found = bytes.find(text);
    ASSERT_NE(found, std::string::npos) << text;
    bytes[found + at] ^= change;
    WriteAll(file, bytes);
}
} // namespace

// Damage that leaves the file's structure sound: the entries' checks see it, the log names
// them, and play goes on from the last good copy.
TEST_F(PreferenceFileTest, DamageThatKeepsTheStructureIsSeenAndTheGoodCopyIsPlayed) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        // The value follows its key and type: 25649 is the two bytes 0x64 0x31.
        {"one flipped bit in the Coins row",
         [](const fs::path& file) { ChangeByteAfter(file, "Coinsint", 9, 0x10); }},
        {"a renamed key",
         [](const fs::path& file) { ChangeByteAfter(file, "Toughness", 6, 'e' ^ 'u'); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TempFolder caseFolder;
        SaveEntries(caseFolder.path);
        damage(caseFolder / PreferenceFile::fileName);
        log.lines.clear();
        PlayerPrefs::UseDataFolder(caseFolder.path);
        EXPECT_EQ(PlayerPrefs::Entries(), savedEntries);
        ASSERT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains("entries fail their check: ")) << log.lines[0].text;
        EXPECT_TRUE(log.Contains(std::string(name).find("Coins") != std::string::npos
                                     ? "check: Coins)"
                                     : "check: Toughnuss)"))
            << log.lines[0].text;
        EXPECT_TRUE(log.Contains("went back to its last good copy")) << log.lines[0].text;
        EXPECT_FALSE(DamagedCopies(caseFolder.path).empty());
        CloseStore();
    }
}

// Random damage of one byte anywhere in the file: the store either reads back exactly what was
// saved or says it was damaged and plays the good copy; it never plays something else.
TEST_F(PreferenceFileTest, NoFlippedByteIsPlayedSilently) {
    TempFolder original;
    SaveEntries(original.path);
    const std::string bytes = ReadAll(original / PreferenceFile::fileName);
    const std::string copy =
        ReadAll(SqlitePreferenceStore::GoodCopyOf(original / PreferenceFile::fileName));
    std::mt19937 random(24);
    for (int trial = 0; trial < 300; ++trial) {
        const std::size_t at = random() % bytes.size();
        const char change = static_cast<char>(1 + random() % 255);
        SCOPED_TRACE("byte " + std::to_string(at) + " changed by " + std::to_string(+change));
        TempFolder caseFolder;
        std::string damaged = bytes;
        damaged[at] ^= change;
        WriteAll(caseFolder / PreferenceFile::fileName, damaged);
        WriteAll(SqlitePreferenceStore::GoodCopyOf(caseFolder / PreferenceFile::fileName), copy);
        log.lines.clear();
        PlayerPrefs::UseDataFolder(caseFolder.path);
        EXPECT_EQ(PlayerPrefs::Entries(), savedEntries);
        CloseStore();
    }
}

TEST_F(PreferenceFileTest, AStoreOfAnEarlierGameOpensAsGoodAndGainsItsChecks) {
    {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                     "type TEXT NOT NULL, value) WITHOUT ROWID; INSERT INTO prefs VALUES "
                     "('Coins', 'int', 25649), ('Music', 'text', 'off'), ('Sensitivity', 'float', "
                     "0.5)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    PlayerPrefs::UseDataFolder(folder.path);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25649);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "off");
    EXPECT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.5f);
    EXPECT_EQ(log.CountErrors(), 0u);
    CloseStore();

    // Its entries are checked from now on.
    ChangeByteAfter(File(), "Coinsint", 9, 0x10);
    PlayerPrefs::UseDataFolder(folder.path);
    EXPECT_TRUE(log.Contains("entries fail their check: Coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25649);
}

// The good copy follows play at most once a minute and is brought up to date at quit, so a
// later damage costs at most the last minute.
TEST_F(PreferenceFileTest, TheGoodCopyFollowsPlayOnceAMinuteAndAtQuit) {
    // A later start: an earlier one left something to keep.
    PlayerPrefs::UseDataFolder(folder.path);
    PlayerPrefs::SetInt("Coins", 0);
    CloseStore();
    PlayerPrefs::UseDataFolder(folder.path);
    auto copiedCoins = [&] {
        sqlite3* db = nullptr;
        const std::string uri =
            "file:" + SqlitePreferenceStore::GoodCopyOf(File()).string() + "?mode=ro";
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* s = nullptr;
        int coins = -1;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Coins'", -1, &s,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            coins = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return coins;
    };
    // A coin a second of play.
    auto playSeconds = [](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins") + 1);
            Engine::Step(1.0f / 60);
            for (int frame = 1; frame < 60; ++frame)
                Engine::Step(1.0f / 60);
        }
    };
    playSeconds(1);
    EXPECT_EQ(copiedCoins(), 1) << "the first commit of a run";
    playSeconds(58);
    EXPECT_EQ(copiedCoins(), 1);
    playSeconds(3);
    EXPECT_GE(copiedCoins(), 60);
    EXPECT_LE(copiedCoins(), 62);
    playSeconds(5);
    EXPECT_LE(copiedCoins(), 62);
    Engine::Quit();
    EXPECT_EQ(copiedCoins(), 67);
    EXPECT_EQ(fs::status(SqlitePreferenceStore::GoodCopyOf(File())).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(SqlitePreferenceStore::GoodCopyOf(File()).string() + "-journal"));
    EXPECT_EQ(log.CountErrors(), 0u);
}
