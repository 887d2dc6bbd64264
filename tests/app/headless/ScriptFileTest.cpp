// The file given to --script must be a script: a folder, a device that never ends or a file far
// too big is refused in one line, before the game starts.
#include "app/GameProcess.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(ScriptFile, OnlyARegularFileOfSaneSizeIsRun) {
    TempFolder folder;
    std::ofstream(folder / "huge.script") << std::string(2 << 20, '#');
    const std::pair<fs::path, std::string> cases[] = {
        {folder.path, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder / "huge.script", "it is over 1 MB"},
        {folder / "missing.script", "No such file or directory"},
    };
    for (const auto& [script, why] : cases) {
        SCOPED_TRACE(script.string());
        GameProcess run(
            {"--headless", "--script", script.string(), "--data-dir", (folder / "data").string()},
            folder / "out.txt");
        EXPECT_EQ(run.Finish(std::chrono::seconds(20)), 1);
        EXPECT_EQ(run.Output(), "cannot read the script " + script.string() + ": " + why + "\n");
        EXPECT_FALSE(fs::exists(folder / "data")) << "the game started";
    }
}
