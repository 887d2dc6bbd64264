/*
 * Checks a size-limited log file that moves its full contents to a single older file and reports
 * failures as errno values from Append and OpenError. The tests cover rotation, a device in the
 * file's place and a symbolic link in the file's place.
 */
#include "engine/platform/RotatingFile.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(RotatingFileTest, StartsOverPastItsLimitKeepingOnlyTheFileBefore) {
    TempFolder folder;
    const fs::path file = folder / "game.log";
    // With no umask, the permissions checked below are those the class asks for itself. The mask
    // belongs to the whole process, so it is put back.
    const mode_t was = umask(0);
    {
        RotatingFile out(file, 10);
        // Two five-byte lines fill the limit of 10. "cccc" therefore starts a new file, and the
        // long line starts another, replacing the older file that held "aaaa" and "bbbb".
        for (const char* line : {"aaaa\n", "bbbb\n", "cccc\n", "dddd\n", "eeeeeeeeeeeeeeee\n"})
            EXPECT_EQ(out.Append(line), 0);
    }
    umask(was);
    // A line longer than the limit still goes whole into a fresh file.
    EXPECT_EQ(ReadAll(file), "eeeeeeeeeeeeeeee\n");
    EXPECT_EQ(ReadAll(folder / "game.log.1"), "cccc\ndddd\n");
    EXPECT_FALSE(fs::exists(folder / "game.log.2"));
    for (const char* name : {"game.log", "game.log.1"})
        EXPECT_EQ(fs::status(folder / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;
}

TEST(RotatingFileTest, ADeviceIsNeverRenamedAndItsFailureIsGiven) {
    // Writes to /dev/full fail with ENOSPC. A limit of 1 is passed by either two-byte line, so a
    // rename would be due if this were an ordinary file.
    RotatingFile out("/dev/full", 1);
    EXPECT_EQ(out.Append("x\n"), ENOSPC);
    EXPECT_EQ(out.Append("y\n"), ENOSPC);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_FALSE(fs::exists("/dev/full.1"));
}

TEST(RotatingFileTest, ALinkInTheFilesPlaceIsNeverWrittenThrough) {
    TempFolder folder;
    const fs::path elsewhere = folder / "someone-elses.txt";
    std::ofstream(elsewhere) << "theirs\n";
    const std::pair<const char*, fs::path> links[] = {
        {"to a file", elsewhere},
        {"to a file not there yet", folder / "not-yet.txt"},
    };
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        const fs::path file = folder / (std::string(name) + ".log");
        fs::create_symlink(target, file);
        RotatingFile out(file, 1 << 20);
        // ELOOP is what open gives for a link it was told not to follow. The dangling link matters
        // too: opening through it would create its target.
        EXPECT_EQ(out.OpenError(), ELOOP);
        EXPECT_EQ(out.Append("line\n"), ELOOP);
        EXPECT_TRUE(fs::is_symlink(file));
    }
    EXPECT_EQ(ReadAll(elsewhere), "theirs\n");
    EXPECT_FALSE(fs::exists(folder / "not-yet.txt"));
}
