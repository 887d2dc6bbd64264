// The real game, started as `tarnvale --autoplay N`: the bot plays through the menus and
// the missions, prints a well-formed line per mission and the live counts at every return
// to the menu, and those counts stay level from one return to the next.
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"
#include "game/data/Campaign.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/Prefs.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {
struct Mission {
    int number;
    std::string level;
    bool won;
    int kills, headshots;
    double left;
    long coins;
};
struct Counts {
    long objects, subscriptions, memoryKb;
};
// What the run printed, in order; a line of neither kind is kept as it came.
struct RunOutput {
    int status = -1;
    std::vector<Mission> missions;
    std::vector<Counts> counts;
    // Per mission: the counts taken on the way back to the menu after it, if any.
    std::vector<int> countsAfter;
    std::vector<std::string> strayLines;
    std::string diagnostics;
};

RunOutput Autoplay(const TempFolder& data, int missions) {
    const std::string errors = (data / "stderr.txt").string();
    const std::string command = std::string("'") + TARNVALE_EXE + "' --autoplay " +
                                std::to_string(missions) + " --seed 1 --data-dir '" +
                                data.path.string() + "' 2>'" + errors + "'";
    RunOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    static const std::regex mission(R"(mission (\d+): level (\d+-\d+) (won|lost) kills (\d+) )"
                                    R"(headshots (\d+) left (\d+\.\d) coins (-?\d+))");
    static const std::regex counts(R"(objects (\d+) subscriptions (\d+) memory (\d+) KB)");
    std::istringstream lines(out);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, m, mission)) {
            run.missions.push_back({std::stoi(m[1]), m[2], m[3] == "won", std::stoi(m[4]),
                                    std::stoi(m[5]), std::stod(m[6]), std::stol(m[7])});
            run.countsAfter.push_back(-1);
        } else if (std::regex_match(line, m, counts) && !run.missions.empty()) {
            run.counts.push_back({std::stol(m[1]), std::stol(m[2]), std::stol(m[3])});
            run.countsAfter.back() = static_cast<int>(run.counts.size()) - 1;
        } else {
            run.strayLines.push_back(line);
        }
    }
    std::ifstream err(errors);
    std::string line;
    std::vector<std::string> tail;
    while (std::getline(err, line))
        tail.push_back(line);
    for (std::size_t i = tail.size() > 15 ? tail.size() - 15 : 0; i < tail.size(); ++i)
        run.diagnostics += tail[i] + "\n";
    return run;
}

// "1-2" follows "1-1"; the level after the last of an episode is the next episode's first.
bool Follows(const std::string& next, const std::string& level) {
    const auto dash = level.find('-');
    const int episode = std::stoi(level.substr(0, dash)),
              number = std::stoi(level.substr(dash + 1));
    return next == std::to_string(episode) + "-" + std::to_string(number + 1) ||
           next == std::to_string(episode + 1) + "-1" || next == "1-1";
}

TEST(AutoplayRun, PlaysMissionsThroughTheMenusAndReportsEach) {
    TempFolder data;
    const RunOutput run = Autoplay(data, 3);
    ASSERT_EQ(run.status, 0) << run.diagnostics;
    EXPECT_TRUE(run.strayLines.empty()) << run.strayLines.front();
    ASSERT_EQ(run.missions.size(), 3u) << run.diagnostics;
    EXPECT_EQ(run.missions.front().level, "1-1") << "a fresh campaign starts at its beginning";

    long coins = 0;
    bool anyWon = false;
    for (std::size_t i = 0; i < run.missions.size(); ++i) {
        const Mission& m = run.missions[i];
        SCOPED_TRACE("mission " + std::to_string(m.number) + " " + m.level);
        EXPECT_EQ(m.number, static_cast<int>(i) + 1);
        EXPECT_LE(m.headshots, m.kills);
        EXPECT_GE(m.coins, coins) << "coins never go down";
        if (m.won) {
            anyWon = true;
            EXPECT_GT(m.coins, coins) << "a won mission pays";
            EXPECT_GT(m.left, 0) << "a mission is won before its time runs out";
            EXPECT_GE(run.countsAfter[i], 0) << "a win leads back to the menu, where it counts";
        }
        if (i + 1 < run.missions.size()) {
            const std::string& next = run.missions[i + 1].level;
            if (m.won)
                EXPECT_TRUE(Follows(next, m.level)) << "then " << next;
            else
                EXPECT_EQ(next, m.level) << "a failed mission is tried again";
        }
        coins = m.coins;
    }
    EXPECT_TRUE(anyWon) << "the bot won none of the first levels";
    EXPECT_GE(run.countsAfter.back(), 0) << "the run ends back on the menu, counted";
}

TEST(AutoplayRun, LiveCountsStayLevelFromOneReturnToTheMenuToTheNext) {
    TempFolder data;
    {
        // A campaign played through: every episode open, so the menu is the same at each
        // return and only what piles up can change the counts.
        PlayerPrefs::UseStore(PreferenceFile::Open(data.path));
        std::vector<Episode> campaign = ConfiguredCampaign();
        for (Episode& episode : campaign) {
            episode.isUnlocked = true;
            for (Level& level : episode.levels)
                level.isUnlocked = level.isCompleted = true;
        }
        Prefs::GState.Set(CampaignRecord::Write(campaign));
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    const RunOutput run = Autoplay(data, 20);
    ASSERT_EQ(run.status, 0) << run.diagnostics;
    ASSERT_EQ(run.missions.size(), 20u);
    EXPECT_EQ(run.missions.front().level, "1-1") << "a finished campaign is played again";
    ASSERT_GE(run.counts.size(), 5u) << "too few returns to the menu to tell";
    // Memory may settle a little as caches fill; objects and subscriptions may not move.
    // Under AddressSanitizer freed memory stays resident in its quarantine, so there the
    // memory says nothing (its leak check at exit speaks instead).
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool memoryTells = false;
#else
    constexpr bool memoryTells = true;
#endif
    constexpr long MemorySlackKb = 4096;
    const Counts& first = run.counts.front();
    for (std::size_t i = 1; i < run.counts.size(); ++i) {
        SCOPED_TRACE("return " + std::to_string(i + 1));
        EXPECT_EQ(run.counts[i].objects, first.objects);
        EXPECT_EQ(run.counts[i].subscriptions, first.subscriptions);
        if (memoryTells) {
            EXPECT_LE(run.counts[i].memoryKb, first.memoryKb + MemorySlackKb);
        }
    }
}
} // namespace
