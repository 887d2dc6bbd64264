/*
 * Checks that a folder watcher reports a change exactly once, and only when files are written,
 * added or removed. Each table entry gets a fresh folder, filled before the watcher is built so
 * that its starting files count as known. The entry's action then runs, and Changed is asked
 * twice: the first answer must match the table, the second must be false. A last test covers
 * watchers with an empty path or a folder made only later.
 */
#include "app/system/FolderChanges.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {
// Replaces whatever the file held. The stream is a temporary, so the text is written out and the
// file closed before the next statement looks at it.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct ChangeCase {
    const char* name;
    std::function<void(const fs::path&)> act;
    bool changed;
};

// The folder starts with prefs.sqlite3 ("abcd") and logs/game.log.
const ChangeCase ChangeCases[] = {
    {"nothing done", [](const fs::path&) {}, false},
    {"read only", [](const fs::path& f) { std::ifstream(f / "prefs.sqlite3").get(); }, false},
    {"file grown", [](const fs::path& f) { Write(f / "prefs.sqlite3", "abcdef"); }, true},
    {"rewritten in place, same size",
     [](const fs::path& f) {
         // Four bytes as before, so the size cannot give the change away and only the write time
         // can.
         Write(f / "prefs.sqlite3", "wxyz");
         // Past any clock's resolution, as a later frame would be.
         fs::last_write_time(f / "prefs.sqlite3",
                             fs::last_write_time(f / "prefs.sqlite3") + std::chrono::seconds(2));
     },
     true},
    {"new file", [](const fs::path& f) { Write(f / "prefs.sqlite3-wal", ""); }, true},
    {"file removed", [](const fs::path& f) { fs::remove(f / "prefs.sqlite3"); }, true},
    {"file in a subfolder", [](const fs::path& f) { Write(f / "logs" / "game.log", "x"); }, true},
    {"empty folder made", [](const fs::path& f) { fs::create_directory(f / "empty"); }, false},
};

TEST(FolderChanges, SeesWritesNewAndRemovedFilesOnceEach) {
    for (const ChangeCase& c : ChangeCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Write(folder / "prefs.sqlite3", "abcd");
        fs::create_directory(folder / "logs");
        Write(folder / "logs" / "game.log", "");
        FolderChanges changes(folder.path);
        c.act(folder.path);
        EXPECT_EQ(changes.Changed(), c.changed);
        EXPECT_FALSE(changes.Changed()) << "the same change told twice";
    }
}

TEST(FolderChanges, AFolderThatIsNotThereOrUnnamedNeverChanges) {
    TempFolder folder;
    FolderChanges unnamed({});
    FolderChanges missing(folder / "missing");
    EXPECT_FALSE(unnamed.Changed());
    EXPECT_FALSE(missing.Changed());
    // Made later, with a file: that is a change.
    fs::create_directory(folder / "missing");
    // The file is needed: an empty folder alone counts as no change, as the table above shows.
    Write(folder / "missing" / "prefs.sqlite3", "a");
    EXPECT_TRUE(missing.Changed());
}
} // namespace
