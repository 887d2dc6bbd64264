// The window's own start, as a player starts the game: `--quit-at-menu` opens the window (on
// SDL's offscreen driver here), goes to the home screen without the splash's wait, says so
// once its first frame is drawn, and quits as the player would, keeping the store.
#include "app/GameProcess.hpp"
#include "engine/platform/PreferenceFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
TEST(QuitAtMenu, DrawsTheHomeScreenOnceAndQuitsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    // The game's SDL_Quit unloads the GL driver before the leak check at exit, which then cannot
    // tell the driver's own leftovers (suppressed by library) from the game's: the renderer is
    // checked under the sanitizers through the offscreen frame's tests instead.
    GTEST_SKIP() << "the GL driver is unloaded before the leak check";
#endif
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarnvale-quit-at-menu-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* start : {"first start", "later start"}) {
        SCOPED_TRACE(start);
        GameProcess::Conditions offscreen;
        offscreen.environment["SDL_VIDEODRIVER"] = "offscreen";
        GameProcess game({"--quit-at-menu", "--data-dir", (folder / "data").string()},
                         folder / "output.txt", offscreen);
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.Finish(), 0) << game.Output();
        const std::string output = game.Output();
        EXPECT_NE(output.find("menu drawn\n"), std::string::npos) << output;
        EXPECT_EQ(output.find("error:"), std::string::npos) << output;
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / PreferenceFile::fileName)) << output;
    }
    std::filesystem::remove_all(folder);
}
} // namespace
