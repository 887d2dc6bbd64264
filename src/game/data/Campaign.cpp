#include "game/data/Campaign.hpp"

#include "game/data/BuildIndex.hpp"

#include <cstdint>
#include <initializer_list>

namespace {
struct Mission {
    std::int32_t target;  // kills
    std::int64_t seconds; // countdown
};

// Each episode asks for more kills in not much more time; five-level episodes are short
// chapters, the eight-level ones the long hauls.
const std::initializer_list<std::initializer_list<Mission>> kEpisodes{
    {{3, 60}, {4, 75}, {5, 90}, {6, 100}, {8, 120}},
    {{5, 80}, {6, 90}, {7, 100}, {8, 110}, {9, 120}, {10, 130}, {11, 140}, {12, 150}},
    {{8, 100}, {10, 115}, {12, 130}, {14, 145}, {16, 160}},
    {{10, 110}, {11, 120}, {12, 130}, {14, 140}, {15, 150}, {16, 160}, {18, 170}, {20, 180}},
};
// Opening an episode takes the fifth level of the one before it.
constexpr std::int32_t kUnlockingLevelNumber = 5;
} // namespace

std::vector<Episode> ConfiguredCampaign() {
    std::vector<Episode> campaign;
    std::int32_t sceneIndex = BuildIndex::FirstLevel;
    for (const auto& missions : kEpisodes) {
        Episode episode;
        episode.Id = static_cast<std::int32_t>(campaign.size());
        // Episode numbers in the lock text count from 1: episode Id n waits on episode n.
        episode.unlockEpisode = episode.Id;
        episode.unlockLevel = episode.Id == 0 ? 0 : kUnlockingLevelNumber;
        episode.isUnlocked = episode.Id == 0;
        for (const Mission& mission : missions) {
            Level level;
            level.Id = static_cast<std::int32_t>(episode.levels.size());
            level.levelTarget = mission.target;
            level.levelSceneIndex = sceneIndex++;
            level.isUnlocked = episode.isUnlocked && level.Id == 0;
            level.time = mission.seconds;
            episode.levels.push_back(level);
        }
        campaign.push_back(std::move(episode));
    }
    return campaign;
}
