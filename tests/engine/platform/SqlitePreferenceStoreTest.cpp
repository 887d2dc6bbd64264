/*
 * Checks that preferences set through PlayerPrefs reach an SQLite file and come back from it, also
 * when the file is locked, the process is killed or the disk is full. The usual path is to set
 * entries, step the engine one frame, which commits them, then swap the store out and open the
 * folder again. PlayerPrefs and Engine hold one state per process, so tests that need a game they
 * can kill or starve of room run it in a forked child, after swapping the fixture's store for one
 * in memory.
 */
#include "engine/platform/SqlitePreferenceStore.hpp"
#include "TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct SqliteStoreTest : ::testing::Test {
    TempFolder folder;
    CapturingLogSink log;

    void SetUp() override {
        Engine::Reset();
        PlayerPrefs::UseDataFolder(folder.path);
    }
    void TearDown() override {
        // Swapping the store closes the file while the folder still exists; the folder member is
        // destroyed after TearDown.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Engine::Reset();
    }
    // Closes the file and reads it back, as the next run of the game would.
    void Reopen() {
        // The memory store in between lets go of the old connection before the file is opened
        // again, so what is read next comes from the disk and not from entries still held.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        PlayerPrefs::UseDataFolder(folder.path);
    }
    std::filesystem::path File() const { return folder / PreferenceFile::fileName; }
};

// A second connection to the file, as another tool or another run of the game.
struct OtherConnection {
    sqlite3* db = nullptr;
    // SQLite normally hands back a handle even when opening fails, so the result is not checked
    // here: a failure shows in the first statement, and the destructor closes the handle either
    // way.
    explicit OtherConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    // No busy timeout is set on this connection, so a lock held elsewhere gives SQLITE_BUSY at
    // once instead of a wait.
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    std::string Text(const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        // Gives the first column of the first row, or an empty string when the statement is not
        // valid or yields no row. The column must not be NULL, as there would be no text to copy.
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The text has been copied by now, since finalizing frees it. Without this, sqlite3_close
        // would refuse to close the connection.
        sqlite3_finalize(s);
        return out;
    }
};

// Compares floats by their bits, because == takes -0.0f and 0.0f for equal and would miss a lost
// sign.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// A variant holds one alternative at a time, so at most one of these branches writes, and the
// value's type picks the setter.
void Write(const std::string& key, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) PlayerPrefs::SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}
} // namespace

TEST_F(SqliteStoreTest, EveryTypeSurvivesReopeningWithItsType) {
    // The number 2 appears as int and as float, and 42 as text, so a store that let SQLite's own
    // typing decide would mix them up. SQLite turns a NaN into NULL, so that value cannot simply
    // be stored as a number. The text with a nul gives its length, 3, since the plain constructor
    // would stop after the "a".
    const std::pair<std::string, PrefValue> cases[] = {
        {"int zero", std::int32_t{0}},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int two", std::int32_t{2}},
        {"float two", 2.0f},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float max", std::numeric_limits<float>::max()},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"text empty", std::string()},
        {"text unicode", std::string("Ärger – 東京 🎯")},
        {"text with nul", std::string("a\0b", 3)},
        {"text 4k", std::string(4096, 'k')},
        {"text number", std::string("42")},
    };
    for (const auto& [key, value] : cases)
        Write(key, value);
    Engine::Step(1.0f / 60);
    Reopen();

    // Checked before the values, and fatally: an entry that was dropped or doubled is reported
    // here as a wrong count.
    ASSERT_EQ(PlayerPrefs::Entries().size(), std::size(cases));
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        if (auto* i = std::get_if<std::int32_t>(&value)) {
            EXPECT_EQ(PlayerPrefs::GetInt(key, 7), *i);
            // Asking for another type must give the caller's default. The defaults 7, 7.5 and "d"
            // match no stored value, so a default cannot be mistaken for a converted entry.
            EXPECT_EQ(PlayerPrefs::GetFloat(key, 7.5f), 7.5f);
            EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d");
        } else if (auto* f = std::get_if<float>(&value)) {
            const float read = PlayerPrefs::GetFloat(key, 7.5f);
            // A NaN is unequal even to itself, so it is tested by kind; its exact bits are left
            // open.
            if (std::isnan(*f))
                EXPECT_TRUE(std::isnan(read));
            else
                EXPECT_EQ(Bits(read), Bits(*f));
            EXPECT_EQ(PlayerPrefs::GetInt(key, 7), 7);
            EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d");
        } else {
            EXPECT_EQ(PlayerPrefs::GetString(key, "d"), std::get<std::string>(value));
            EXPECT_EQ(PlayerPrefs::GetInt(key, 7), 7);
            EXPECT_EQ(PlayerPrefs::GetFloat(key, 7.5f), 7.5f);
        }
    }
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(SqliteStoreTest, KeysWithQuotesAndSqlTextAreOrdinaryKeys) {
    const std::string keys[] = {
        "it's",        "\"quoted\"", "'); DROP TABLE prefs; --", "x' OR '1'='1", "%_*?",
        "line\nbreak", "Game Type",  "MinimapCameraHeight",
    };
    // Each key is stored twice: as itself with its index, and with " text" added and the key as
    // the value. Quotes and SQL thus pass through both columns.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        PlayerPrefs::SetInt(keys[i], static_cast<std::int32_t>(i));
        PlayerPrefs::SetString(keys[i] + " text", keys[i]); // SQL text as a value, too
    }
    Engine::Step(1.0f / 60);
    // Pasted into a DELETE statement, this key would make the condition true for every row and
    // empty the table. It must remove one row and leave its " text" sibling.
    PlayerPrefs::DeleteKey("x' OR '1'='1");
    Engine::Step(1.0f / 60);
    Reopen();

    // Eight keys give 16 entries, and the deletion leaves 15.
    EXPECT_EQ(PlayerPrefs::Entries().size(), 2 * std::size(keys) - 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("x' OR '1'='1"));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(keys[i]);
        if (keys[i] != "x' OR '1'='1") {
            EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(PlayerPrefs::GetString(keys[i] + " text"), keys[i]);
    }
}

TEST_F(SqliteStoreTest, DeletionsSurviveReopening) {
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::SetInt("stays", 2);
    Engine::Step(1.0f / 60);
    // The entry was committed a frame earlier, so this deletion has to remove a row that is
    // already in the file.
    PlayerPrefs::DeleteKey("gone");
    Engine::Step(1.0f / 60);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("stays"), 2);

    PlayerPrefs::DeleteAll();
    Engine::Step(1.0f / 60);
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
}

TEST_F(SqliteStoreTest, TheFileIsPrivateAndKeptWithAWriteAheadLog) {
    PlayerPrefs::SetInt("Coins", 5);
    Engine::Step(1.0f / 60);
    // The store is still open here, which matters: SQLite removes the -wal file when the last
    // connection closes cleanly.
    for (const char* suffix : {"", "-wal"}) {
        SCOPED_TRACE(suffix);
        struct stat st {};
        ASSERT_EQ(::stat((File().string() + suffix).c_str(), &st), 0);
        // The mask keeps the permission bits and drops the file type, which st_mode also holds.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    OtherConnection other(File());
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
    // A second connection sees the value while the game still has the file open, so the frame was
    // truly committed and not just buffered.
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Coins'"), "5");
}

TEST_F(SqliteStoreTest, ABusyFileIsRetriedUntilItFrees) {
    PlayerPrefs::SetInt("a", 1);
    Engine::Step(1.0f / 60);
    OtherConnection other(File());
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write and block nobody.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    PlayerPrefs::SetInt("b", 2);
    // One write and one deletion wait together, so the retry has to carry both kinds of change.
    PlayerPrefs::DeleteKey("a");
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
    // Two frames failed but one error was logged: a failure that goes on is not repeated each
    // frame.
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Could not save the preferences"));
    EXPECT_TRUE(PlayerPrefs::HasPendingWrites());

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // Nothing new is set before this frame, so the retry must come from what is still pending.
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(SqliteStoreTest, StoredRowsThatDoNotFitTheirTypeReadAsAbsent) {
    PlayerPrefs::SetInt("good", 1);
    Engine::Step(1.0f / 60);
    {
        OtherConnection other(File());
        // Four ways for a row not to fit: a word as an int, 1099511627776 (2 to the 40th) beyond
        // 32 bits, a type the store does not know, and a blob where text belongs. The row "good"
        // shows that bad neighbours do not spoil the rest.
        ASSERT_EQ(other.Exec("INSERT INTO prefs (key, type, value) VALUES ('word', 'int', 'abc'), "
                             "('huge', 'int', 1099511627776), "
                             "('flag', 'bool', 1), ('blob', 'text', x'00ff')"),
                  SQLITE_OK);
    }
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    for (const char* key : {"word", "huge", "flag", "blob"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1);
        // The log names each rejected key in quotes; together with the count of 4 below, that
        // makes one error per bad row.
        EXPECT_TRUE(log.Contains(std::string("\"") + key + "\""));
    }
    EXPECT_EQ(log.CountErrors(), 4u);
}

// A child plays frames that each write several entries and reports every finished frame;
// it is killed at a moment of the parent's choosing, perhaps in the middle of a commit.
TEST_F(SqliteStoreTest, AKilledGameKeepsEveryFrameItFinished) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>()); // the child owns the file
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each side closes the pipe end it does not use. The parent can then see the end of the
        // data if the child dies, instead of waiting forever on a write end it holds itself.
        close(channel[0]);
        Engine::Reset();
        PlayerPrefs::UseDataFolder(folder.path);
        for (std::int32_t frame = 1;; ++frame) {
            PlayerPrefs::SetInt("frame", frame);
            PlayerPrefs::SetString("frame " + std::to_string(frame), std::string(200, 'x'));
            PlayerPrefs::SetFloat("progress", static_cast<float>(frame) * 0.5f);
            Engine::Step(1.0f / 60);
            // The number is sent after Step has returned, so any frame the parent reads about was
            // already committed. _exit leaves without running the destructors copied from the
            // parent, which would delete the shared folder.
            if (write(channel[1], &frame, sizeof frame) != sizeof frame) _exit(1);
        }
    }
    close(channel[1]);
    std::int32_t finished = 0, frame = 0;
    // Stops at frame 40, or earlier if the child dies and the pipe ends. The child is not told and
    // goes on playing until the signal lands.
    while (finished < 40 && read(channel[0], &frame, sizeof frame) == sizeof frame)
        finished = frame;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(channel[0]);
    // Proves that the child was still running when killed; one that had left by itself would make
    // the rest of the test meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(finished, 40);

    PlayerPrefs::UseDataFolder(folder.path);
    EXPECT_EQ(log.CountErrors(), 0u);
    const std::int32_t last = PlayerPrefs::GetInt("frame");
    // The child may have finished more frames than the parent read, so the file can be ahead of
    // the count but not behind it.
    EXPECT_GE(last, finished);
    // Frame and progress were set in the same frame and must match: if the last frame is 43,
    // progress is 21.5. A mismatch would mean half a frame was saved.
    EXPECT_EQ(PlayerPrefs::GetFloat("progress"), static_cast<float>(last) * 0.5f);
    for (std::int32_t f = 1; f <= last; ++f)
        EXPECT_TRUE(PlayerPrefs::HasKey("frame " + std::to_string(f))) << f;
    // The other half of the same rule: no entry of a frame that was cut off may be left behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("frame " + std::to_string(last + 1)));
}

namespace {
// Another program (a backup, a database browser) that takes the file's write lock and holds it
// until told to let go, or until the test ends: what the game does meanwhile is checked against
// a lock that is surely held, however slowly the machine runs.
class Locker {
  public:
    // `take` is the SQL that takes the lock: a write lock by default; readers are shut out too
    // by an exclusive locking mode. Returns once the lock is held.
    explicit Locker(const std::filesystem::path& file, const char* take = "BEGIN IMMEDIATE") {
        // Two pipes link the processes: ready carries one byte to the parent once the lock is
        // held, and told carries the delay to the child when the lock should go.
        int ready[2];
        if (pipe(ready) != 0) return;
        if (pipe(told) != 0) return;
        pid = fork();
        if (pid == 0) {
            // The child drops its copies of the parent's ends. If it kept told[1], its read below
            // could not end when the parent closes that pipe.
            close(ready[0]);
            close(told[1]);
            sqlite3* db = nullptr;
            if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(1);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            std::uint32_t afterMs = 0;
            // The child sleeps in this read with its lock held, for as long as the parent says
            // nothing. If the pipe closes instead, it exits, and the system frees the lock.
            if (read(told[0], &afterMs, sizeof afterMs) != sizeof afterMs) _exit(1);
            usleep(static_cast<useconds_t>(afterMs) * 1000);
            // Ends the transaction taken by default. With the exclusive locking mode there is none
            // left to roll back, and it is the close that gives up the lock.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(told[0]);
        char byte = 0;
        // This read is what makes the constructor wait. If the child could not take the lock, it
        // exits without writing, the read gives 0 and holding stays false, so tests must check it
        // before relying on the lock.
        holding = pid > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~Locker() {
        close(told[1]);
        if (pid <= 0) return;
        // Works whether the child still holds the lock, is sleeping out its delay or has already
        // left. The wait then collects it, so no process outlives the test.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // Lets go `after` from now; the lock is held until then.
    void LetGo(std::chrono::milliseconds after = {}) {
        // The delay is sent as a plain number and the child does the sleeping, so this call
        // returns at once and the test can meet the lock while it runs out.
        const auto afterMs = static_cast<std::uint32_t>(after.count());
        ASSERT_EQ(write(told[1], &afterMs, sizeof afterMs), static_cast<ssize_t>(sizeof afterMs));
    }
    bool holding = false;

  private:
    pid_t pid = -1;
    int told[2] = {-1, -1};
};
} // namespace

TEST_F(SqliteStoreTest, AWriterThatHoldsTheLockForAWhileAndLetsGoCostsNothing) {
    // Committing once first means the file and its table exist before the other program locks
    // them; what is tested is a busy file, not a first start.
    PlayerPrefs::SetInt("Coins", 1);
    Engine::Step(1.0f / 60);
    Locker locker(File());
    ASSERT_TRUE(locker.holding);

    PlayerPrefs::SetInt("Coins", 2);
    PlayerPrefs::SetString("GState", "[]");
    // Every one of these frames meets the lock: play goes on, and what it wrote waits.
    for (int i = 0; i < 20; ++i)
        Engine::Step(1.0f / 60);
    EXPECT_TRUE(PlayerPrefs::HasPendingWrites());
    EXPECT_TRUE(log.Contains("database is locked"));
    EXPECT_EQ(log.CountErrors(), 1u) << "said once, not every frame";
    // The game quits while the other program still has the file: the last commit waits for it.
    locker.LetGo(std::chrono::milliseconds(500));
    // The child holds the lock for at least another 500 ms, so the commit made on quitting has to
    // outwait that to leave nothing pending.
    Engine::Quit();
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    // "lost" is the word used in the log when quitting gives up on changes, as the next test
    // shows.
    EXPECT_FALSE(log.Contains("lost"));
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "");

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("GState"), "[]");
}

TEST_F(SqliteStoreTest, AWriterThatNeverLetsGoIsShownAndWhatItCostIsLogged) {
    PlayerPrefs::SetInt("Coins", 1);
    Engine::Step(1.0f / 60);
    Locker locker(File());
    ASSERT_TRUE(locker.holding);

    PlayerPrefs::SetInt("Coins", 2);
    // Frames are stepped until the game's unscaled clock is half a second past the notice
    // threshold, about 30 frames of margin, so the notice is surely due whatever the real time
    // taken.
    while (Time::unscaledTimeAsDouble < PlayerPrefs::NoticeAfterSeconds + 0.5)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "Progress could not be saved: database is locked");
    // LetGo is not called in this test, so quitting meets a lock that stays. It must still return,
    // and name what it could not save.
    Engine::Quit();
    EXPECT_TRUE(log.Contains("Could not save 1 changed preferences before quitting "
                             "(database is locked); they are lost: Coins"));
    EXPECT_EQ(log.CountErrors(), 2u) << "once when it began, once for what was lost";
}

TEST_F(SqliteStoreTest, AStoredNumberBeyondAFloatsRangeReadsAsTheNearestFloat) {
    PlayerPrefs::SetInt("good", 1);
    Engine::Step(1.0f / 60);
    {
        OtherConnection other(File());
        // The first two values are doubles far beyond a float's largest, about 3.4e38, and "tiny"
        // is the most negative of them, not a small one. "whole" is stored by SQLite as an integer
        // although its type column says float.
        ASSERT_EQ(
            other.Exec("INSERT INTO prefs (key, type, value) VALUES ('huge', 'float', 1e300), "
                       "('tiny', 'float', -1e300), ('whole', 'float', 9223372036854775807)"),
            SQLITE_OK);
    }
    Reopen();
    // Out of range means clamped, not infinite and not absent.
    EXPECT_EQ(PlayerPrefs::GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), -std::numeric_limits<float>::max());
    // The literal rounds to 2 to the 63rd, the nearest float, and the stored integer must round
    // the same way.
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 9223372036854775807.0f);
    // Unlike an int that is too large, which is dropped with an error, a float that is too large
    // is taken in silence.
    EXPECT_EQ(log.CountErrors(), 0u);
}

namespace {
// Room on the disk the store is on, as a child process sees it: a file-size limit (as `ulimit
// -f` sets) or a small file system of its own filled up but for a few kilobytes.
struct Room {
    // Shown in the trace and in the line printed when the room is skipped.
    const char* name;
    // Empty when ready; else why this machine cannot make such room.
    std::function<std::string(const std::filesystem::path& folder)> Prepare;
    // Leaves about this many bytes to write, and gives an empty string or the reason it failed.
    // The bodies call it after a first save, so the store is already set up when space runs short.
    std::function<std::string(const std::filesystem::path& folder, std::size_t bytes)> Tighten;
    // Undoes Tighten, so that a body can check what happens once there is space again.
    std::function<void(const std::filesystem::path& folder)> Free;
};

std::string Fill(const std::filesystem::path& file, std::size_t leaveFree) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return "cannot make the filler";
    const std::string block(4096, 'f');
    off_t size = 0;
    // Writes whole blocks until one does not fit, which is how it learns the size of the free
    // space. A last partial block is not counted in size, so the cut below drops it too.
    while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()))
        size += static_cast<off_t>(block.size());
    // Cutting the end off hands space back: with 16384 asked for, the filler loses its last four
    // blocks. The max keeps the length from going below zero when less was written than should be
    // freed.
    const bool cut = ::ftruncate(fd, std::max<off_t>(0, size - static_cast<off_t>(leaveFree))) == 0;
    ::close(fd);
    return cut ? "" : "cannot cut the filler";
}

const Room rooms[] = {
    {"a file-size limit", [](const std::filesystem::path&) { return std::string(); },
     [](const std::filesystem::path&, std::size_t bytes) {
         // Only the soft limit is lowered; the hard one stays unlimited, so Free can raise the
         // soft one again. The limit applies to the size of each file, not to their sum.
         rlimit limit{bytes, RLIM_INFINITY};
         return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : std::string("setrlimit failed");
     },
     [](const std::filesystem::path&) {
         rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
     }},
    {"a nearly full disk",
     [](const std::filesystem::path& folder) {
         // A file system of its own, in a mount namespace of the child's own.
         if (unshare(CLONE_NEWNS) != 0 ||
             mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0)
             return std::string("cannot mount a small file system here: ") + std::strerror(errno);
         // The mounts were made private before the small one was added, so the parent does not see
         // it and it disappears with the child.
         return std::string();
     },
     [](const std::filesystem::path& folder, std::size_t bytes) {
         // The filler lies on the same 1 MB file system as the store and so eats into the store's
         // own space.
         return Fill(folder / "filler", bytes);
     },
     [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "filler"); }},
};

// Runs `body` in a child on a fresh data folder in `room`; its report is "ok", what went
// wrong, or "skip: " and why the room cannot be made.
std::string InChild(const Room& room,
                    const std::function<std::string(const std::filesystem::path&)>& body) {
    // Made before the fork and removed by the parent when this function returns, after the child
    // has been waited for.
    TempFolder data;
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(channel[0]);
        // By default, writing past the file-size limit kills the process. With the signal ignored,
        // the write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        Engine::Reset();
        std::string report = room.Prepare(data.path);
        // The body runs only if the room was made. An empty string means success on both sides and
        // becomes "ok" below, so the parent can tell success from a child that died without a
        // word.
        report = report.empty() ? body(data.path) : "skip: " + report;
        if (report.empty()) report = "ok";
        // _exit keeps the child from running the parent's destructors, which would remove the
        // folder, and from carrying on with the test run itself.
        _exit(write(channel[1], report.data(), report.size()) < 0 ? 1 : 0);
    }
    // Without this the parent would hold the pipe open itself, and its read would not end if the
    // child died before reporting.
    close(channel[1]);
    // The report is taken in a single read, so anything beyond 512 bytes is cut off.
    std::string report(512, '\0');
    const ssize_t n = read(channel[0], report.data(), report.size());
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    report.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    // The added words make the report differ from "ok", so a crash after a good report still fails
    // the test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed)";
    if (report.starts_with("skip: "))
        std::cout << "[  SKIPPED ] " << room.name << ": " << report.substr(6) << '\n';
    // A room this machine cannot make, for instance because mounting is not permitted, counts as
    // passed; the line printed above is the trace it leaves.
    return report.starts_with("skip: ") ? "ok" : report;
}

// Does what the fixture's Reopen does, but for the folder a child works in, which is not the
// fixture's.
void ReopenIn(const std::filesystem::path& folder) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    PlayerPrefs::UseDataFolder(folder);
}
} // namespace

TEST_F(SqliteStoreTest, AFewKilobytesFreeKeepSavingAndSavingComesBackWithTheRoom) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>()); // the children own files
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        EXPECT_EQ(InChild(room,
                          [&](const std::filesystem::path& data) -> std::string {
                              // This body runs in the child. Expectations failing there would not
                              // reach the parent's result, so it reports trouble by returning
                              // text.
                              PlayerPrefs::UseDataFolder(data);
                              PlayerPrefs::SetInt("Coins", 0);
                              // The store is created and committed to while there is still space;
                              // the test is about saving on, not about starting.
                              Engine::Step(1.0f / 60);
                              if (std::string why = room.Tighten(data, 16 * 1024); !why.empty())
                                  return why;
                              // Far more than the room: the journal must give it back as it goes.
                              for (std::int32_t frame = 1; frame <= 300; ++frame) {
                                  // 300 notes of over 900 bytes come to more than 270 KB, against
                                  // 16 KB of room. The same two keys are overwritten, so the data
                                  // itself stays small and just the journal could outgrow the
                                  // space.
                                  PlayerPrefs::SetInt("Coins", frame);
                                  PlayerPrefs::SetString("Note", std::to_string(frame) +
                                                                     std::string(900, 'n'));
                                  Engine::Step(1.0f / 60);
                                  // Asked after every frame, so the report names the first frame
                                  // that was not saved and the store's reason.
                                  if (PlayerPrefs::HasPendingWrites())
                                      return "frame " + std::to_string(frame) + " was not saved: " +
                                             PlayerPrefs::Store()->FailureReason();
                              }
                              // One value of 262144 bytes cannot fit in 16384, journal or not. If
                              // it were saved, the room would not be tight and the frames above
                              // would have proved nothing.
                              PlayerPrefs::SetString("Big", std::string(256 * 1024, 'b'));
                              Engine::Step(1.0f / 60);
                              if (!PlayerPrefs::HasPendingWrites())
                                  return "256 KB fitted in the room";
                              room.Free(data);
                              // A single frame must be enough, with no new write: the big value is
                              // still pending from before.
                              Engine::Step(1.0f / 60);
                              if (PlayerPrefs::HasPendingWrites())
                                  return "saving did not come back";
                              ReopenIn(data);
                              if (PlayerPrefs::GetInt("Coins") != 300 ||
                                  PlayerPrefs::GetString("Big").size() != 256 * 1024)
                                  return "reopened, it holds Coins " +
                                         std::to_string(PlayerPrefs::GetInt("Coins"));
                              return "";
                          }),
                  "ok");
    }
}

// A good copy that finds no room on its way to the disk never takes the good copy's name: the
// copy before stays whole, and the next copy with room replaces it.
TEST_F(SqliteStoreTest, AGoodCopyWithoutRoomLeavesTheOneBefore) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>()); // the children own files
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        EXPECT_EQ(
            InChild(room,
                    [&](const std::filesystem::path& data) -> std::string {
                        const std::filesystem::path copy =
                            SqlitePreferenceStore::GoodCopyOf(data / PreferenceFile::fileName);
                        // Reads the copy straight from the disk and gives the coins and the length
                        // of the note, such as "1 49152", or "none" if the copy is absent or
                        // cannot be read.
                        auto copiedCoins = [&] {
                            sqlite3* db = nullptr;
                            // Read-only, so that looking at a missing copy does not create it.
                            const std::string uri = "file:" + copy.string() + "?mode=ro";
                            sqlite3_open_v2(uri.c_str(), &db,
                                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
                            sqlite3_stmt* s = nullptr;
                            std::string coins = "none";
                            // Joining with || gives NULL if either entry is missing, which is why
                            // the text is tested for null before it is used.
                            if (sqlite3_prepare_v2(db,
                                                   "SELECT (SELECT value FROM prefs WHERE key = "
                                                   "'Coins') || ' ' || (SELECT length(value) "
                                                   "FROM prefs WHERE key = 'Note')",
                                                   -1, &s, nullptr) == SQLITE_OK &&
                                sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
                                coins = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                            sqlite3_finalize(s);
                            sqlite3_close(db);
                            return coins;
                        };
                        PlayerPrefs::UseDataFolder(data);
                        PlayerPrefs::SetInt("Coins", 1);
                        // 48 KB of text makes any full copy at least 49152 bytes long, too much
                        // for the 16384 left later, so the second copy has to fail.
                        PlayerPrefs::SetString("Note", std::string(48 * 1024, 'n'));
                        Engine::Step(1.0f / 60);
                        PlayerPrefs::Store()->KeepGoodCopy();
                        if (copiedCoins() != "1 49152")
                            return "the first copy holds " + copiedCoins();
                        PlayerPrefs::SetInt("Coins", 2);
                        // The new value is saved before space runs short. The live file then holds
                        // 2 and the copy 1, which tells the old copy from a new one.
                        Engine::Step(1.0f / 60);
                        if (std::string why = room.Tighten(data, 16 * 1024); !why.empty())
                            return why;
                        PlayerPrefs::Store()->KeepGoodCopy();
                        // The child has its own copy of the log sink, so what it logs can be read
                        // here but not in the parent.
                        if (!log.Contains("Could not keep a good copy")) return "no copy failed";
                        if (copiedCoins() != "1 49152")
                            return "after a copy without room, the copy holds " + copiedCoins();
                        // The unfinished copy goes by the same name with "-new" added. Left
                        // behind, it would keep taking up space that is already short.
                        if (std::filesystem::exists(copy.string() + "-new"))
                            return "the copy cut short was left";
                        room.Free(data);
                        // The same call succeeds once there is space, so a failed copy does not
                        // stop later ones.
                        PlayerPrefs::Store()->KeepGoodCopy();
                        if (copiedCoins() != "2 49152")
                            return "with room again, the copy holds " + copiedCoins();
                        return "";
                    }),
            "ok");
    }
}

// No room at all when the game starts: the saved progress is shown, and the game says at once
// that nothing will be kept.
TEST_F(SqliteStoreTest, NoRoomAtStartShowsTheSavedProgressReadOnly) {
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        EXPECT_EQ(InChild(room,
                          [&](const std::filesystem::path& data) -> std::string {
                              PlayerPrefs::UseDataFolder(data);
                              PlayerPrefs::SetInt("Coins", 25649);
                              Engine::Step(1.0f / 60);
                              // The file is closed before the space goes, so that opening it again
                              // is what meets the full disk.
                              PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
                              // Zero bytes: under the size limit no file can grow at all, and on
                              // the small disk the filler keeps every block it wrote.
                              if (std::string why = room.Tighten(data, 0); !why.empty()) return why;
                              PlayerPrefs::UseDataFolder(data);
                              if (PlayerPrefs::GetInt("Coins") != 25649)
                                  return "it shows Coins " +
                                         std::to_string(PlayerPrefs::GetInt("Coins"));
                              // The progress can be read without writing, but the player must be
                              // told at the start, not after a first failed save.
                              if (PlayerPrefs::SaveProblem() !=
                                  "Nothing will be saved this session: the save file is read-only")
                                  return "it says \"" + PlayerPrefs::SaveProblem() + "\"";
                              return "";
                          }),
                  "ok");
    }
}

// Another program has the file in exclusive locking mode when the game starts: the saved
// entries are read as soon as it lets go, what was written meanwhile goes over them, and all of
// it is saved.
TEST_F(SqliteStoreTest, AFileLockedAtStartIsReadAndSavedOnceTheLockIsGone) {
    PlayerPrefs::SetInt("Coins", 25649);
    PlayerPrefs::SetString("Music", "off");
    Engine::Step(1.0f / 60);
    // The game's own connection must be gone first, or the other program could not get the file to
    // itself.
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    {
        // In this mode SQLite keeps the exclusive lock after COMMIT until the connection closes,
        // so readers stay shut out although no transaction is open.
        Locker locker(File(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
        ASSERT_TRUE(locker.holding);
        // Emptied so that the count at the end covers just the locked start and what follows.
        log.lines.clear();
        PlayerPrefs::UseDataFolder(folder.path);
        // Opening returns although the file cannot be read yet; the game runs on with its entries
        // missing and says so.
        EXPECT_FALSE(PlayerPrefs::Loaded());
        EXPECT_EQ(PlayerPrefs::SaveProblem(),
                  "Waiting for the saved progress: another program has the save file locked");
        // Set while the stored "off" is still unread. Loading must not put the old value back,
        // while Coins, which is not touched here, must come from the file.
        PlayerPrefs::SetString("Music", "on");
        PlayerPrefs::SetInt("TotalKills", 3);
        locker.LetGo();
        // A limit in real time, because the other process lets go when the system next runs it,
        // however many frames pass here. It also keeps a failure from looping forever.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!PlayerPrefs::Loaded() && std::chrono::steady_clock::now() < until)
            Engine::Step(1.0f / 60);
    }
    ASSERT_TRUE(PlayerPrefs::Loaded());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25649);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "on");
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "");
    // The loop stops at the first frame that has loaded, so by the end of that frame the waiting
    // entries must have been saved as well.
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    EXPECT_EQ(log.CountErrors(), 1u) << "once, when it began";
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25649);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "on");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalKills"), 3);
}

namespace {
// Every file SQLite opens, wrapped to count the syncs that make a start wait on the disk.
struct SyncCounter {
    struct File {
        // Must stay first: SQLite hands around pointers to this member, and Real casts them back
        // to the whole File.
        sqlite3_file base;
        sqlite3_file* real; // laid out right after this one
    };
    // SQLite calls plain function pointers that carry no object, so the count and the tables are
    // static, and one counter can be in use at a time.
    static inline int syncs = 0;
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_io_methods methods{};
    // Static storage also matters at the end: the store opened in the test below is closed in
    // TearDown, after the counter is gone, and still needs these tables.
    static inline sqlite3_vfs vfs{};

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int openFlags,
                    int* openedFlags) {
        auto* file = reinterpret_cast<File*>(f);
        // SQLite reserves szOsFile bytes per file. The wrapper takes the front, and the real
        // file's state starts right behind it.
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = real->xOpen(real, name, file->real, openFlags, openedFlags);
        // The real open sets pMethods if the file needs closing later, even when it reports an
        // error, so this is tested instead of the return code.
        if (file->real->pMethods) {
            // Copying first keeps the version number of the real table, which tells SQLite which
            // later methods it may call. The one table is refilled at each open and serves all
            // files, as each forwarder finds the real file through its argument.
            methods = *file->real->pMethods;
            methods.xClose = [](sqlite3_file* g) { return Real(g)->pMethods->xClose(Real(g)); };
            methods.xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 at) {
                return Real(g)->pMethods->xRead(Real(g), b, n, at);
            };
            methods.xWrite = [](sqlite3_file* g, const void* b, int n, sqlite3_int64 at) {
                return Real(g)->pMethods->xWrite(Real(g), b, n, at);
            };
            methods.xTruncate = [](sqlite3_file* g, sqlite3_int64 n) {
                return Real(g)->pMethods->xTruncate(Real(g), n);
            };
            // The one method that does more than pass the call on: it counts, then lets the real
            // sync happen, so the data is as durable as without the counter.
            methods.xSync = [](sqlite3_file* g, int flags) {
                ++syncs;
                return Real(g)->pMethods->xSync(Real(g), flags);
            };
            methods.xFileSize = [](sqlite3_file* g, sqlite3_int64* n) {
                return Real(g)->pMethods->xFileSize(Real(g), n);
            };
            methods.xLock = [](sqlite3_file* g, int l) {
                return Real(g)->pMethods->xLock(Real(g), l);
            };
            methods.xUnlock = [](sqlite3_file* g, int l) {
                return Real(g)->pMethods->xUnlock(Real(g), l);
            };
            methods.xCheckReservedLock = [](sqlite3_file* g, int* out) {
                return Real(g)->pMethods->xCheckReservedLock(Real(g), out);
            };
            methods.xFileControl = [](sqlite3_file* g, int op, void* arg) {
                return Real(g)->pMethods->xFileControl(Real(g), op, arg);
            };
            methods.xSectorSize = [](sqlite3_file* g) {
                return Real(g)->pMethods->xSectorSize(Real(g));
            };
            methods.xDeviceCharacteristics = [](sqlite3_file* g) {
                return Real(g)->pMethods->xDeviceCharacteristics(Real(g));
            };
            methods.xShmMap = [](sqlite3_file* g, int page, int size, int extend,
                                 void volatile** out) {
                return Real(g)->pMethods->xShmMap(Real(g), page, size, extend, out);
            };
            methods.xShmLock = [](sqlite3_file* g, int at, int n, int flags) {
                return Real(g)->pMethods->xShmLock(Real(g), at, n, flags);
            };
            methods.xShmBarrier = [](sqlite3_file* g) { Real(g)->pMethods->xShmBarrier(Real(g)); };
            methods.xShmUnmap = [](sqlite3_file* g, int drop) {
                return Real(g)->pMethods->xShmUnmap(Real(g), drop);
            };
            methods.xFetch = [](sqlite3_file* g, sqlite3_int64 at, int n, void** out) {
                return Real(g)->pMethods->xFetch(Real(g), at, n, out);
            };
            methods.xUnfetch = [](sqlite3_file* g, sqlite3_int64 at, void* p) {
                return Real(g)->pMethods->xUnfetch(Real(g), at, p);
            };
            file->base.pMethods = &methods;
        } else {
            // A null table tells SQLite that there is nothing to close.
            file->base.pMethods = nullptr;
        }
        return rc;
    }
    // Installed as the default for the life of the counter.
    SyncCounter() {
        real = sqlite3_vfs_find(nullptr);
        // The copy takes over everything but opening, such as deleting files and checking whether
        // they exist. It must be made before the fields below are changed.
        vfs = *real;
        vfs.zName = "sync-counter";
        // Room for the wrapper and the real file's state together; with less, the real open would
        // write past the end of the memory reserved.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        // The link belongs to SQLite's own list of registered systems and must not be carried over
        // from the original.
        vfs.pNext = nullptr;
        vfs.xOpen = Open;
        syncs = 0;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SyncCounter() {
        // The original becomes the default again before the wrapper is taken out, so there is no
        // moment without the proper default.
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&vfs);
    }
};
} // namespace

// A first start has nothing of the player's to protect: creating the store and committing the
// first frame's entries waits on the disk a handful of times, not once per step of the set-up,
// and the first good copy waits for the game to quit. What was committed is still all there
// after a kill, and in the good copy after quitting.
TEST_F(SqliteStoreTest, AFirstStartWaitsOnTheDiskAFewTimesAndKeepsWhatItCommitted) {
    // A new folder is needed because SetUp has already opened a store in the fixture's own, before
    // any sync could be counted.
    TempFolder first;
    // Must exist before the folder is opened: SQLite picks the file system when a connection is
    // made, so one opened earlier would not be counted.
    SyncCounter counter;
    PlayerPrefs::UseDataFolder(first.path);
    for (int entry = 0; entry < 10; ++entry)
        PlayerPrefs::SetInt("default " + std::to_string(entry), entry);
    Engine::Step(1.0f / 60);
    EXPECT_LE(SyncCounter::syncs, 5) << "before the first frame is drawn";
    // The lower bound also guards the test itself: with the counter not in use, 0 syncs would pass
    // the check above.
    EXPECT_GT(SyncCounter::syncs, 0) << "the first commit reached the disk";
    // The first commit is done, yet no good copy has been made; writing one now would add to the
    // wait.
    EXPECT_FALSE(std::filesystem::exists(
        SqlitePreferenceStore::GoodCopyOf(first / PreferenceFile::fileName)));
    Engine::Quit();
    EXPECT_TRUE(std::filesystem::exists(
        SqlitePreferenceStore::GoodCopyOf(first / PreferenceFile::fileName)));
    // Closes the store so that the ten entries are read back from the disk. The default of -1
    // differs from each stored value, 0 to 9.
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    PlayerPrefs::UseDataFolder(first.path);
    for (int entry = 0; entry < 10; ++entry)
        EXPECT_EQ(PlayerPrefs::GetInt("default " + std::to_string(entry), -1), entry);
    EXPECT_EQ(log.CountErrors(), 0u);
}
