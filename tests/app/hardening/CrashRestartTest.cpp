// The game killed outright (power cut, task killer) at seeded moments of a scripted mission and
// its result screen, and started again on the same data folder each time: what was earned is
// never lost and the store always opens cleanly.
#include "app/GameProcess.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"
#include "game/data/Campaign.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/Prefs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Clock = GameProcess::Clock;

constexpr int kKills = 50;
constexpr int kMostRuns = 150; // kills plus the runs that ended before their moment came
constexpr std::uint32_t kSeed = 1109;

const fs::path kScript = fs::path(__FILE__).parent_path() / "replayable-mission.script";

// What a run leaves in the data folder.
struct Progress {
    std::int32_t coins = 0;
    std::int32_t kills = 0;
    std::int32_t headshots = 0;
    std::optional<std::vector<Episode>> campaign; // nothing before the first win
};

// Opens the folder's store the way the game does at start-up; problems are what it logged
// as errors and any damaged copy it moved aside.
Progress ReadProgress(const fs::path& folder, std::string& problems) {
    CapturingLogSink log;
    PlayerPrefs::UseStore(PreferenceFile::Open(folder));
    Progress progress{Prefs::Coins.Get(), Prefs::TotalKills.Get(), Prefs::HeadshotKills.Get(), {}};
    if (Prefs::GState.Exists()) {
        progress.campaign = CampaignRecord::Read(Prefs::GState.Get());
        if (!progress.campaign) problems += "the saved campaign is unreadable; ";
    }
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    for (const LogLine& line : log.lines)
        if (line.level == LogLevel::Error) problems += line.text + "; ";
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            problems += "moved aside: " + entry.path().filename().string() + "; ";
    return progress;
}

// What went backwards from one run to the next; empty when nothing did.
std::string Losses(const Progress& before, const Progress& after) {
    std::ostringstream out;
    if (after.coins < before.coins)
        out << "coins " << before.coins << " -> " << after.coins << "; ";
    if (after.kills < before.kills)
        out << "kills " << before.kills << " -> " << after.kills << "; ";
    if (after.headshots < before.headshots)
        out << "headshots " << before.headshots << " -> " << after.headshots << "; ";
    if (!before.campaign) return out.str();
    if (!after.campaign) return out.str() + "the saved campaign is gone; ";
    const auto &was = *before.campaign, &now = *after.campaign;
    if (now.size() < was.size()) out << "episodes " << was.size() << " -> " << now.size() << "; ";
    for (std::size_t i = 0; i < std::min(was.size(), now.size()); ++i) {
        if (was[i].isUnlocked && !now[i].isUnlocked) out << "episode " << i << " locked; ";
        if (now[i].currentLevel < was[i].currentLevel) out << "episode " << i << " index fell; ";
        if (now[i].levels.size() < was[i].levels.size()) out << "episode " << i << " shrank; ";
        for (std::size_t j = 0; j < std::min(was[i].levels.size(), now[i].levels.size()); ++j) {
            const Level &a = was[i].levels[j], &b = now[i].levels[j];
            if ((a.isUnlocked && !b.isUnlocked) || (a.isCompleted && !b.isCompleted))
                out << "level " << i << "-" << j << " lost its progress; ";
        }
    }
    return out.str();
}

// One run of the headless game on the script.
class GameRun : public GameProcess {
  public:
    GameRun(const fs::path& dataFolder, const fs::path& outputFile)
        : GameProcess({"--headless", "--script", kScript.string(), "--data-dir",
                       dataFolder.string(), "--seed", "1"},
                      outputFile) {}
};

class CrashRestart : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path data = folder / "data";
    fs::path output = folder / "output.txt";

    void SetUp() override {
        Engine::Reset();
        fs::create_directories(data);
    }
    void TearDown() override {
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Engine::Reset();
    }

    // A run left to finish: the game must still play the whole script and end cleanly.
    ::testing::AssertionResult RunToTheEnd(Clock::duration& took) {
        GameRun run(data, output);
        if (!run.Started()) return ::testing::AssertionFailure() << "the game did not start";
        if (run.KillAt(std::chrono::minutes(2)))
            return ::testing::AssertionFailure() << "the run hung";
        took = run.Elapsed();
        if (run.ExitCode() != 0)
            return ::testing::AssertionFailure() << "exit code " << run.ExitCode();
        return ::testing::AssertionSuccess();
    }
};
} // namespace

TEST_F(CrashRestart, FiftyKillsInARowLoseNothingAndTheStoreAlwaysOpens) {
    Clock::duration wholeRun{};
    ASSERT_TRUE(RunToTheEnd(wholeRun));
    std::string problems;
    Progress last = ReadProgress(data, problems);
    ASSERT_EQ(problems, "");
    ASSERT_TRUE(last.campaign.has_value()) << "the scripted mission was not won";

    std::mt19937 dice(kSeed);
    int kills = 0;
    for (int runs = 0; kills < kKills && runs < kMostRuns; ++runs) {
        // Anywhere in the script: the menus, the mission, the payout, the way to the next level.
        const auto moment = std::chrono::duration_cast<Clock::duration>(
            wholeRun * (static_cast<double>(dice()) / 4294967296.0));
        GameRun run(data, output);
        ASSERT_TRUE(run.Started());
        if (run.KillAt(moment)) {
            ++kills;
        } else {
            ASSERT_EQ(run.ExitCode(), 0) << "run " << runs << " after " << kills << " kills";
            // The machine got faster (a first start is slower, or the load fell): aim inside
            // the shortest whole run seen.
            wholeRun = std::min(wholeRun, run.Elapsed());
        }
        const Progress now = ReadProgress(data, problems);
        ASSERT_EQ(problems, "") << "run " << runs << " after " << kills << " kills";
        ASSERT_EQ(Losses(last, now), "") << "run " << runs << " after " << kills << " kills";
        last = now;
    }
    EXPECT_EQ(kills, kKills);

    // The game plays on from what the kills left and earns again.
    Clock::duration finalRun{};
    ASSERT_TRUE(RunToTheEnd(finalRun));
    const Progress after = ReadProgress(data, problems);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(Losses(last, after), "");
    EXPECT_GT(after.coins, last.coins);
    EXPECT_GT(after.kills, last.kills);
}

namespace {
// What the committing child says over the pipe: a frame's commit begins, or it is done.
struct CommitNote {
    std::int32_t frame;
    std::int64_t tookNanos; // -1: beginning
};

// The values a won mission writes, all from one frame: any mixture of two frames shows.
void WriteFrame(std::vector<Episode>& campaign, std::int32_t frame) {
    Prefs::Coins.Set(frame * 10);
    Prefs::TotalKills.Set(frame);
    Prefs::HeadshotKills.Set(frame / 2);
    for (std::size_t j = 0; j < campaign[0].levels.size(); ++j)
        campaign[0].levels[j].isCompleted = (frame >> j) & 1;
    Prefs::GState.Set(CampaignRecord::Write(campaign));
}

// Empty when the progress read back is all of one frame.
std::string MixedFrames(const Progress& p) {
    std::ostringstream out;
    if (p.coins != p.kills * 10) out << "coins " << p.coins << " with kills " << p.kills << "; ";
    if (p.headshots != p.kills / 2)
        out << "headshots " << p.headshots << " with kills " << p.kills << "; ";
    if (p.kills > 0 && p.campaign) {
        const auto& levels = (*p.campaign)[0].levels;
        for (std::size_t j = 0; j < levels.size(); ++j)
            if (levels[j].isCompleted != bool((p.kills >> j) & 1))
                out << "level " << j << " is of another frame; ";
    }
    return out.str();
}

// Commits frame after frame into the folder's store until killed; never returns.
[[noreturn]] void CommitForever(const fs::path& data, int channel) {
    Engine::Reset();
    PlayerPrefs::UseDataFolder(data);
    std::vector<Episode> campaign = ConfiguredCampaign();
    for (std::int32_t frame = Prefs::TotalKills.Get() + 1;; ++frame) {
        WriteFrame(campaign, frame);
        CommitNote begins{frame, -1};
        if (write(channel, &begins, sizeof begins) != sizeof begins) _exit(1);
        const auto start = Clock::now();
        PlayerPrefs::Save();
        if (PlayerPrefs::HasPendingWrites()) _exit(2);
        CommitNote done{frame, (Clock::now() - start).count()};
        if (write(channel, &done, sizeof done) != sizeof done) _exit(1);
    }
}
} // namespace

// The store itself killed while it commits (every commit synced to the disk): a commit is
// there whole or not at all, every finished one is there, and the file always opens.
TEST_F(CrashRestart, FiftyKillsInTheMiddleOfACommitLoseNothingAndTheStoreAlwaysOpens) {
    constexpr int kMostAttempts = 500;
    std::mt19937 dice(kSeed + 1);
    double commitNanos = 1e6; // a first guess, then the mean of those seen
    int seen = 0, inCommit = 0;
    std::int32_t finished = 0;
    std::string problems;
    for (int attempt = 0; inCommit < kKills && attempt < kMostAttempts; ++attempt) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            CommitForever(data, channel[1]);
        }
        close(channel[1]);
        // A few whole commits first, then the kill lands somewhere inside the next one.
        const int wholeFirst = 1 + static_cast<int>(dice() % 4);
        CommitNote note{};
        for (int done = 0; done < wholeFirst;) {
            ASSERT_EQ(read(channel[0], &note, sizeof note), sizeof note);
            if (note.tookNanos < 0) continue;
            ++done;
            finished = note.frame;
            commitNanos += (static_cast<double>(note.tookNanos) - commitNanos) / ++seen;
        }
        ASSERT_EQ(read(channel[0], &note, sizeof note), sizeof note);
        ASSERT_LT(note.tookNanos, 0);
        std::this_thread::sleep_for(std::chrono::nanoseconds(
            static_cast<std::int64_t>(commitNanos * (static_cast<double>(dice()) / 4294967296.0))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the committing child failed: " << WEXITSTATUS(status);
        // The kill landed inside a commit when the last word was that one began.
        for (CommitNote later{}; read(channel[0], &later, sizeof later) == sizeof later;) {
            note = later;
            if (note.tookNanos >= 0) finished = note.frame;
        }
        close(channel[0]);
        if (note.tookNanos < 0) ++inCommit;
        const std::int32_t lastBegun = note.frame;

        const Progress now = ReadProgress(data, problems);
        ASSERT_EQ(problems, "") << "attempt " << attempt;
        ASSERT_GE(now.kills, finished) << "a finished commit is gone, attempt " << attempt;
        ASSERT_LE(now.kills, lastBegun) << "attempt " << attempt;
        ASSERT_EQ(MixedFrames(now), "") << "attempt " << attempt;
    }
    EXPECT_EQ(inCommit, kKills);
}
