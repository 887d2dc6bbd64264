// The real game on a data folder that is not simply its own: another run of the game has it,
// its store is read-only, or it cannot be made at all. The game either refuses in one line or
// plays on and says on screen that nothing will be kept.
#include "app/GameProcess.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <thread>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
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
    // A run that keeps `dataFolder` for hours. It reads its store only once it holds the folder,
    // so what it prints says it has it; taking the lock to look would turn it away.
    std::unique_ptr<GameProcess> Holding(const fs::path& dataFolder) {
        std::string readThenWait = "pref get Coins\n";
        for (int i = 0; i < 30; ++i)
            readThenWait += "wait 3600\n";
        // A fresh output, so an earlier run's line is not taken for this one's.
        const fs::path output = folder / (dataFolder.filename().string() + "-holder.txt");
        fs::remove(output);
        auto run = std::make_unique<GameProcess>(
            Headless(Script("first", readThenWait), dataFolder), output);
        while (run->Running() && run->Elapsed() < 60s &&
               run->Output().find("Coins\t") == std::string::npos)
            std::this_thread::sleep_for(1ms);
        return run;
    }
};
} // namespace

TEST_F(DataFolderTrouble, ASecondGameOnTheFolderIsRefusedInOneLineAndTheFirstPlaysOn) {
    const std::unique_ptr<GameProcess> holder = Holding(data);
    GameProcess& first = *holder;
    ASSERT_TRUE(first.Running()) << first.Output();
    ASSERT_EQ(first.Output(), "Coins\tabsent\n");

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
                    {.user = Nobody, .fileSizeLimit = {}, .environment = {}});
    EXPECT_EQ(run.Finish(), 0) << run.Output();

    // The file is as it was (this run, as root, also says it made the folder private).
    GameProcess check(Headless(Script("check", "pref get Coins\n"), data), folder / "check.txt");
    EXPECT_EQ(check.Finish(), 0);
    const std::string checked = check.Output();
    EXPECT_EQ(checked.substr(checked.rfind('\n', checked.size() - 2) + 1), "Coins\tint\t1234\n")
        << checked;
}

TEST_F(DataFolderTrouble, AReadOnlyFolderWithAWritableStoreShowsTheSavedProgress) {
    SaveCoins(1234);
    // The player's own folder, which they made read-only; the store in it is writable.
    fs::permissions(folder.path, fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(data))
        ASSERT_EQ(::chown(entry.path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(data.c_str(), Nobody, Nobody), 0);
    fs::permissions(data, fs::perms(0500));
    const fs::path play = Script("play", "wait 4\n"
                                         "expect-text 1234\n"
                                         "expect-text Nothing will be saved this session: the "
                                         "save file is read-only\n");
    GameProcess run(Headless(play, data), folder / "play.txt",
                    {.user = Nobody, .fileSizeLimit = {}, .environment = {}});
    EXPECT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_EQ(fs::status(data).permissions(), fs::perms(0500)) << "the player's choice stays";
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
                    {.user = {}, .fileSizeLimit = 128 * 1024, .environment = {}});
    // The script passed, but what it changed is lost: that is a failure, named in the log.
    EXPECT_EQ(run.Finish(), 1);
    EXPECT_EQ(run.Signal(), 0);
    std::ifstream logFile(data / "tarnvale.log");
    const std::string log{std::istreambuf_iterator<char>(logFile), {}};
    EXPECT_NE(log.find("Could not save the preferences (disk I/O error)"), std::string::npos)
        << log;
    const std::size_t lost = log.find("changed preferences before quitting (disk I/O error); "
                                      "they are lost: ");
    ASSERT_NE(lost, std::string::npos) << log;
    EXPECT_NE(log.find(", Big, ", lost), std::string::npos) << log;
    EXPECT_EQ(log.find("before quitting", lost + 40), std::string::npos) << "said once\n" << log;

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

TEST_F(DataFolderTrouble, AFolderAndFilesOthersCouldReadAreMadePrivateOnEveryStart) {
    SaveCoins(7);
    const std::pair<const char*, fs::perms> modes[] = {
        {"prefs.sqlite3", fs::perms(0644)},   {"tarnvale.log", fs::perms(0644)},
        {"analytics.jsonl", fs::perms(0666)}, {"screenshot-1.png", fs::perms(0644)},
        {"tarnvale.log.1", fs::perms(0640)},  {"read-only-copy", fs::perms(0444)},
    };
    for (const auto& [name, mode] : modes) {
        if (!fs::exists(data / name)) std::ofstream(data / name) << "x";
        fs::permissions(data / name, mode);
    }
    fs::permissions(data, fs::perms(0755));
    GameProcess run(Headless(Script("play", "wait 2\npref get Coins\n"), data),
                    folder / "play.txt");
    ASSERT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_NE(run.Output().find("Coins\tint\t7\n"), std::string::npos) << run.Output();

    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(data)) {
        // What the player took away is not given back.
        const fs::perms expected = entry.path().filename() == "read-only-copy"
                                       ? fs::perms::owner_read
                                       : fs::perms::owner_read | fs::perms::owner_write;
        EXPECT_EQ(entry.status().permissions(), expected) << entry.path();
    }
    for (const auto& [name, mode] : modes) {
        if (mode == fs::perms(0640)) continue; // no such file name the game makes
        EXPECT_NE(run.Output().find("Made " + (data / name).string() + " private: its mode was 0"),
                  std::string::npos)
            << name << "\n"
            << run.Output();
    }
}

TEST_F(DataFolderTrouble, LinksInPlaceOfTheLogAndAnalyticsFilesAreNotWrittenThrough) {
    fs::create_directories(data);
    const fs::path theirs = folder / "theirs";
    fs::create_directories(theirs);
    for (const char* name : {"tarnvale.log", "analytics.jsonl"}) {
        std::ofstream(theirs / name) << "not the game's\n";
        fs::permissions(theirs / name, fs::perms(0644));
        fs::create_symlink(theirs / name, data / name);
    }
    // A folder to correct is a line for the log; a level started, an analytics event.
    fs::permissions(data, fs::perms(0755));
    const fs::path play = Script("play", "wait 2\nclick CompaignButton\nwait 4\nclick MapCell#0\n"
                                         "click-text 1-1\nwait 3\nscene\n");
    GameProcess run(Headless(play, data), folder / "play.txt");
    EXPECT_EQ(run.Finish(), 0) << run.Output();
    for (const char* name : {"tarnvale.log", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        std::ifstream in(theirs / name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's\n");
        EXPECT_EQ(fs::status(theirs / name).permissions(), fs::perms(0644));
    }
}

// Folders whose paths cannot even be looked at: the game plays, keeps nothing, and says so,
// whether the folder was given or found through $HOME.
TEST_F(DataFolderTrouble, AFolderWhosePathCannotBeCheckedGivesAGameThatKeepsNothing) {
    // The tests run as root, whom a folder's mode does not stop: the game runs as nobody.
    fs::permissions(folder.path, fs::perms(0755));
    const fs::path closed = folder / "closed";
    fs::create_directories(closed);
    fs::permissions(closed, fs::perms(0700));
    fs::create_symlink("loop", folder / "loop");
    const fs::path longName = folder / std::string(300, 'n');
    const std::pair<const char*, fs::path> places[] = {
        {"under a folder it may not search", closed / "home"},
        {"a symlink loop", folder / "loop"},
        {"a name longer than the system allows", longName},
    };
    const fs::path play = Script("play", "wait 4\n"
                                         "expect-text Nothing will be saved this session: the "
                                         "data folder cannot be used\n"
                                         "pref set Coins int 5\n"
                                         "pref get Coins\n");
    for (const auto& [name, place] : places) {
        for (const bool throughHome : {false, true}) {
            SCOPED_TRACE(std::string(name) + (throughHome ? " through $HOME" : " as --data-dir"));
            std::vector<std::string> args = {"--headless", "--script", play.string()};
            GameProcess::Conditions conditions{
                .user = Nobody, .fileSizeLimit = {}, .environment = {}};
            if (throughHome) {
                conditions.environment = {{"HOME", place.string()}, {"XDG_DATA_HOME", {}}};
            } else {
                args.insert(args.end(), {"--data-dir", (place / "tarnvale").string()});
            }
            GameProcess run(args, folder / "play.txt", conditions);
            EXPECT_EQ(run.Finish(), 0) << run.Output();
            EXPECT_NE(run.Output().find("Coins\tint\t5\n"), std::string::npos) << run.Output();
        }
    }
}

// Two data folders whose stores are one file through a link: the second game is refused as
// for one folder, whichever of the two it starts on.
TEST_F(DataFolderTrouble, TwoFoldersWhoseStoreIsOneFileAreOneGameAtATime) {
    SaveCoins(11);
    const fs::path other = folder / "other";
    fs::create_directories(other);
    fs::create_symlink(data / PreferenceFile::fileName, other / PreferenceFile::fileName);
    const fs::path spend = Script("spend", "pref set Coins int 999\nquit\n");
    const std::pair<fs::path, fs::path> orders[] = {{data, other}, {other, data}};
    for (const auto& [firstFolder, secondFolder] : orders) {
        SCOPED_TRACE(firstFolder.string() + " first");
        const std::unique_ptr<GameProcess> holder = Holding(firstFolder);
        GameProcess& first = *holder;
        ASSERT_TRUE(first.Running()) << first.Output();
        ASSERT_EQ(first.Output(), "Coins\tint\t11\n");

        GameProcess second(Headless(spend, secondFolder), folder / "second.txt");
        EXPECT_EQ(second.Finish(), 3) << second.Output();
        EXPECT_EQ(second.Output(), "tarnvale: the game is already running with the data folder " +
                                       secondFolder.string() + "\n");
        EXPECT_TRUE(first.KillAt(0s));
    }
    GameProcess check(Headless(Script("check", "pref get Coins\n"), other), folder / "check.txt");
    EXPECT_EQ(check.Finish(), 0);
    EXPECT_EQ(check.Output(), "Coins\tint\t11\n");
}

// Another program holds the store in exclusive locking mode as the game starts: the game waits
// at its start for the saved progress, shows it once the lock is gone, and saves.
TEST_F(DataFolderTrouble, AStoreLockedAtStartIsShownAndSavedOnceTheLockIsGone) {
    SaveCoins(25649);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t locker = fork();
    ASSERT_GE(locker, 0);
    if (locker == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open((data / PreferenceFile::fileName).c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                         nullptr, nullptr) != SQLITE_OK ||
            write(ready[1], "x", 1) != 1)
            _exit(1);
        std::this_thread::sleep_for(3s);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const fs::path play =
        Script("play", "wait 12\nexpect-text 25649\npref set Coins int 5\nquit\n");
    GameProcess run(Headless(play, data), folder / "play.txt");
    EXPECT_EQ(run.Finish(), 0) << run.Output();
    waitpid(locker, nullptr, 0);

    GameProcess check(Headless(Script("check", "pref get Coins\n"), data), folder / "check.txt");
    EXPECT_EQ(check.Finish(), 0);
    EXPECT_TRUE(check.Output().ends_with("Coins\tint\t5\n")) << check.Output();
}
