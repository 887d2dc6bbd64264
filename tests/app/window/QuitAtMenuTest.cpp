// The window's own start, as a player starts the game: `--quit-at-menu` opens the window (on
// SDL's offscreen driver here), goes to the home screen without the splash's wait, says so
// once its first frame is drawn, and quits as the player would, keeping the store.
#include "app/GameProcess.hpp"
#include "engine/platform/PreferenceFile.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
#if defined(__SANITIZE_ADDRESS__)
// The game's SDL_Quit unloads the GL driver before the leak check at exit, which could then no
// longer tell the driver's own leftovers (suppressed by library) from the game's. Loaded before
// the game starts, the driver stays to the end and keeps its name.
void KeepTheGlDriverLoaded(GameProcess::Conditions& conditions) {
    std::string driver;
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                               "/usr/lib64/dri", "/usr/lib/dri"})
        if (std::filesystem::exists(std::filesystem::path(folder) / "swrast_dri.so"))
            driver = std::string(folder) + "/swrast_dri.so";
    ASSERT_FALSE(driver.empty()) << "no Mesa software driver found";
    conditions.environment["LD_PRELOAD"] = "libEGL_mesa.so.0:" + driver;
    const char* options = std::getenv("ASAN_OPTIONS");
    // The sanitizer's own library then comes second, which it allows when told.
    conditions.environment["ASAN_OPTIONS"] =
        std::string(options ? options : "") + ":verify_asan_link_order=0";
}
#endif

TEST(QuitAtMenu, DrawsTheHomeScreenOnceAndQuitsCleanly) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarnvale-quit-at-menu-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* start : {"first start", "later start"}) {
        SCOPED_TRACE(start);
        GameProcess::Conditions offscreen;
        offscreen.environment["SDL_VIDEODRIVER"] = "offscreen";
#if defined(__SANITIZE_ADDRESS__)
        KeepTheGlDriverLoaded(offscreen);
#endif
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
