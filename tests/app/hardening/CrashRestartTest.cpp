// The game killed outright (power cut, task killer) at seeded moments of a scripted mission and
// its result screen, and started again on the same data folder each time: what was earned is
// never lost and the store always opens cleanly.
#include "GameProcess.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"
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
