#include "game/data/Campaign.hpp"
#include "game/data/BuildIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The rules every lookup of the game relies on, and the ones that make the campaign fair.
TEST(ConfiguredCampaign, KeepsTheCampaignRules) {
    const std::vector<Episode> campaign = ConfiguredCampaign();
    ASSERT_GE(campaign.size(), 4u);
    int expectedScene = BuildIndex::FirstLevel;
    for (std::size_t i = 0; i < campaign.size(); ++i) {
        const Episode& episode = campaign[i];
        SCOPED_TRACE("episode " + std::to_string(i));
        EXPECT_EQ(episode.Id, static_cast<int>(i));
        ASSERT_FALSE(episode.levels.empty());
        EXPECT_EQ(episode.isUnlocked, i == 0);
        EXPECT_EQ(episode.currentLevel, 0);
        for (std::size_t j = 0; j < episode.levels.size(); ++j) {
            const Level& level = episode.levels[j];
            EXPECT_EQ(level.Id, static_cast<int>(j));
            EXPECT_GE(level.levelTarget, 3);
            EXPECT_GE(level.time, 60);
            EXPECT_LE(level.time, 180);
            EXPECT_EQ(level.isUnlocked, i == 0 && j == 0);
            EXPECT_FALSE(level.isCompleted);
            EXPECT_EQ(level.levelSceneIndex, expectedScene++);
        }
        if (i == 0) continue;
        // The lock text must name a level whose win really opens this episode: the
        // fifth or a later one of the episode before.
        const Episode& before = campaign[i - 1];
        EXPECT_EQ(episode.unlockEpisode, before.Id + 1);
        EXPECT_GT(episode.unlockLevel - 1, 3);
        EXPECT_LE(episode.unlockLevel, static_cast<int>(before.levels.size()));
    }
    auto hasEpisodeOf = [&](std::size_t n) {
        return std::any_of(campaign.begin(), campaign.end(),
                           [&](const Episode& e) { return e.levels.size() == n; });
    };
    EXPECT_TRUE(hasEpisodeOf(5));
    EXPECT_TRUE(hasEpisodeOf(8));
    EXPECT_EQ(campaign[1].UnLockInfoString(), "Complete Episode 1 Level 5");
}
} // namespace
