#include "engine/platform/PreferenceFile.hpp"
#include "TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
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
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Engine::Reset();
    }
    fs::path File() const { return folder / PreferenceFile::fileName; }
    void CloseStore() { PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>()); }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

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
        if (name.rfind(std::string(PreferenceFile::fileName) + ".corrupt-", 0) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The clock the stamp is taken from; std::time may read a coarser one that lags it by a tick.
std::time_t Now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::time_t ParseUtcStamp(const std::string& stamp) {
    std::tm utc{};
    std::istringstream in(stamp);
    in >> std::get_time(&utc, "%Y%m%dT%H%M%SZ");
    return in.fail() ? -1 : timegm(&utc);
}

// Replaces the file with a database made by `sql`, as another program would leave it.
std::function<void(const fs::path&)> ForeignDatabase(const char* sql) {
    return [sql](const fs::path& file) {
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
    bool withWal;
};
} // namespace

TEST_F(PreferenceFileTest, ADamagedFileIsMovedAsideAndPlayGoesOnWithAFreshOne) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path file = caseFolder / PreferenceFile::fileName;
        PlayerPrefs::UseDataFolder(caseFolder.path);
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetString("entry " + std::to_string(i), std::string(100, 'e'));
        Engine::Step(1.0f / 60);
        CloseStore();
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

        // The fresh file is on disk: what the game writes now is there next run.
        EXPECT_TRUE(PlayerPrefs::Entries().empty());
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
    WriteAll(File(), Garbage(4096));
    PlayerPrefs::UseDataFolder(folder.path);
    CloseStore();
    WriteAll(File(), Garbage(9000));
    PlayerPrefs::UseDataFolder(folder.path);

    const auto copies = DamagedCopies(folder.path);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::size_t> sizes;
    for (const auto& name : copies)
        sizes.push_back(fs::file_size(folder / name));
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4096, 9000}));
    EXPECT_EQ(log.CountErrors(), 2u);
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
        EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(PlayerPrefs::Store()), nullptr);

        PlayerPrefs::SetInt("Coins", 3);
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
