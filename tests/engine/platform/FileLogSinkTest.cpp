/*
 * Checks the log sink that writes to a file: the line format, appending, making folders, the
 * verbose switch, and what happens when the file cannot be written. A sink receives Debug lines
 * from its construction to its destruction, so the tests put it in an inner block and read the
 * file once that block has closed.
 */
#include "engine/platform/FileLogSink.hpp"
#include "TempFolder.hpp"
#include "engine/platform/Debug.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {
// A file that cannot be opened gives an empty list, so the size checks in the tests catch a
// missing file too.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(FileLogSinkTest, LinesAreAppendedWithTheirUtcTimeAndLevel) {
    TempFolder folder;
    const auto file = folder / "data" / FileLogSink::fileName;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the old line is on disk before
    // the sink opens the file.
    std::ofstream(file) << "from an earlier run\n";
    {
        FileLogSink sink(file);
        Debug::Log("Scene Menu loaded");
        Debug::LogError("Could not load the picture x");
    }
    Debug::Log("after the sink is gone");

    const auto lines = Lines(file);
    // One old line and two new ones; the line logged after the block must not be there. ASSERT
    // guards the indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "from an earlier run");
    // The time varies from run to run, so only its form is matched. Group 1 is the level and group
    // 2 the message.
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ (INFO|ERROR) (.*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, stamped)) << lines[1];
    EXPECT_EQ(m[1], "INFO");
    EXPECT_EQ(m[2], "Scene Menu loaded");
    ASSERT_TRUE(std::regex_match(lines[2], m, stamped)) << lines[2];
    EXPECT_EQ(m[1], "ERROR");
    EXPECT_EQ(m[2], "Could not load the picture x");
}

TEST(FileLogSinkTest, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    TempFolder folder;
    std::ofstream(folder / "plain") << "a file, not a folder";
    // These fail at different points: /dev/full opens but refuses the data, the second path has a
    // plain file where a folder is needed, and the third cannot be opened as a file at all.
    const std::filesystem::path cases[] = {
        "/dev/full",                       // every write fails
        folder / "plain" / "tarnvale.log", // its folder cannot be made
        folder.path,                       // a folder
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.string());
        // Made before the file sink, so that an error reported as early as the sink's constructor
        // is captured as well.
        CapturingLogSink log;
        FileLogSink sink(file);
        for (int i = 0; i < 3; ++i)
            Debug::Log("line " + std::to_string(i));
        EXPECT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains(file.string()));
        // The three lines from the loop plus a single error, so the failing file does not keep
        // other sinks from getting their lines.
        EXPECT_EQ(log.lines.size(), 4u);
    }
}

TEST(FileLogSinkTest, AMissingFolderIsMade) {
    TempFolder folder;
    // Two levels are missing, "new" and "data", so making only the last folder would not be
    // enough.
    const auto file = folder / "new" / "data" / FileLogSink::fileName;
    {
        FileLogSink sink(file);
        Debug::Log("first run");
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("first run"), std::string::npos);
}

TEST(FileLogSinkTest, DebugLinesGoInOnlyWhenVerbose) {
    TempFolder folder;
    const auto file = folder / FileLogSink::fileName;
    {
        FileLogSink sink(file);
        Debug::LogDebug("NPCSpawner1");
        // The switch is global and is turned off again below, which also shows that ordinary lines
        // do not depend on it.
        Debug::verbose = true;
        Debug::LogDebug("NPCSpawner2");
        Debug::verbose = false;
        Debug::Log("Scene Menu loaded");
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(" DEBUG NPCSpawner2")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(" INFO Scene Menu loaded")) << lines[1];
}
