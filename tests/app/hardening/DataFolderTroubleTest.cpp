// The real game on a data folder that is not simply its own: another run of the game has it,
// its store is read-only, or it cannot be made at all. The game either refuses in one line or
// plays on and says on screen that nothing will be kept.
#include "app/GameProcess.hpp"
#include "engine/platform/DataFolderLock.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <thread>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t Nobody = 65534;

class DataFolderTrouble : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path data = folder / "data";

    fs::path Script(const std::string& name, const std::string& text) {
        const fs::path file = folder / (name + ".script");
        std::ofstream(file) << text;
        return file;
    }
    std::vector<std::string> Headless(const fs::path& script, const fs::path& dataFolder) {
        return {"--headless", "--script", script.string(), "--data-dir", dataFolder.string()};
    }
    // A first run that leaves `coins` in the folder's store.
    void SaveCoins(int coins) {
        const fs::path script =
            Script("save", "pref set Coins int " + std::to_string(coins) + "\n");
        GameProcess run(Headless(script, data), folder / "save.txt");
        ASSERT_EQ(run.Finish(), 0) << run.Output();
    }
};
} // namespace

TEST_F(DataFolderTrouble, ASecondGameOnTheFolderIsRefusedInOneLineAndTheFirstPlaysOn) {
    std::string longWait;
    for (int i = 0; i < 30; ++i)
        longWait += "wait 3600\n";
    GameProcess first(Headless(Script("first", longWait), data), folder / "first.txt");
    ASSERT_TRUE(first.Started());
    // The first run has the folder once the lock is taken.
    while (first.Running() && !DataFolderLock::Take(data).heldElsewhere)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(first.Running()) << first.Output();

    const fs::path spend = Script("spend", "pref set Coins int 999\nquit\n");
    const std::vector<std::string> seconds[] = {
        Headless(spend, data),
        {"--autoplay", "1", "--data-dir", data.string()},
    };
    for (const auto& args : seconds) {
        SCOPED_TRACE(args[0]);
        GameProcess second(args, folder / "second.txt");
        EXPECT_EQ(second.Finish(), 3);
        EXPECT_EQ(second.Output(), "tarnvale: the game is already running with the data folder " +
                                       data.string() + "\n");
    }
    EXPECT_TRUE(first.Running()) << first.Output();
    EXPECT_TRUE(first.KillAt(0s));

    // Once the first is gone the folder is free, and nothing of the refused runs is in it.
    GameProcess next(Headless(Script("read", "pref get Coins\n"), data), folder / "next.txt");
    EXPECT_EQ(next.Finish(), 0);
    EXPECT_EQ(next.Output(), "Coins\tabsent\n");
}

TEST_F(DataFolderTrouble, AReadOnlyStoreIsPlayedWithAndTheGameSaysNothingWillBeKept) {
    SaveCoins(1234);
    // The tests run as root, whom permissions do not stop: the game runs as nobody.
    fs::permissions(folder.path, fs::perms(0755));
    fs::permissions(data, fs::perms(0755));
    fs::permissions(data / PreferenceFile::fileName, fs::perms(0444));
    const fs::path play = Script("play", "wait 4\n"
                                         "expect-text 1234\n"
                                         "expect-text Nothing will be saved this session: the "
                                         "save file is read-only\n"
                                         "pref set Coins int 5\n"
                                         "quit\n");
    GameProcess run(Headless(play, data), folder / "play.txt",
                    {.user = Nobody, .fileSizeLimit = {}});
    EXPECT_EQ(run.Finish(), 0) << run.Output();

    // The file is as it was.
    GameProcess check(Headless(Script("check", "pref get Coins\n"), data), folder / "check.txt");
    EXPECT_EQ(check.Finish(), 0);
    EXPECT_EQ(check.Output(), "Coins\tint\t1234\n");
}

TEST_F(DataFolderTrouble, AFolderThatCannotBeMadeGivesAGameThatPlaysAndSaysSo) {
    std::ofstream(folder / "plain") << "a file where the folder's parent should be";
    const fs::path play = Script("play", "wait 4\n"
                                         "expect-text Nothing will be saved this session: the "
                                         "data folder cannot be used\n"
                                         "pref set Coins int 5\n"
                                         "pref get Coins\n");
    GameProcess run(Headless(play, folder / "plain" / "tarnvale"), folder / "play.txt");
    EXPECT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_NE(run.Output().find("Coins\tint\t5\n"), std::string::npos) << run.Output();
}

TEST_F(DataFolderTrouble, AFileSizeLimitGivesACouldNotSaveNoticeNotASignal) {
    SaveCoins(5);
    // The run's own output passes the limit too (the value is echoed): its exit status says
    // whether the notice showed, its log what happened.
    const fs::path play =
        Script("play", "pref set Big string " + std::string(256 * 1024, 'b') +
                           "\n"
                           "wait 3\n"
                           "expect-text Progress could not be saved: disk I/O error\n"
                           "quit\n");
    GameProcess run(Headless(play, data), folder / "play.txt",
                    {.user = {}, .fileSizeLimit = 128 * 1024});
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(run.Signal(), 0);
    std::ifstream logFile(data / "tarnvale.log");
    const std::string log{std::istreambuf_iterator<char>(logFile), {}};
    EXPECT_NE(log.find("Could not save the preferences (disk I/O error)"), std::string::npos)
        << log;

    GameProcess check(Headless(Script("check", "pref get Coins\n"), data), folder / "check.txt");
    EXPECT_EQ(check.Finish(), 0);
    EXPECT_EQ(check.Output(), "Coins\tint\t5\n");
}

TEST_F(DataFolderTrouble, TheFolderItMakesAndEverythingInItArePrivate) {
    GameProcess run(Headless(Script("play", "wait 4\npref set Coins int 5\n"), data),
                    folder / "play.txt");
    ASSERT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
}
