// The order the bot plays in: on from where the campaign stands, level after level, episode
// after episode, and from the top again once the campaign runs out.
#include "app/autoplay/CampaignCursor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Episodes of the given sizes; the first `done` levels in campaign order are completed and
// the one after them is open, as play leaves a campaign.
std::vector<Episode> Campaign(const std::vector<int>& sizes, int done) {
    std::vector<Episode> campaign;
    int index = 0;
    for (int size : sizes) {
        Episode e;
        e.Id = static_cast<int>(campaign.size());
        for (int l = 0; l < size; ++l, ++index) {
            Level level;
            level.Id = l;
            level.isCompleted = index < done;
            level.isUnlocked = index <= done;
            if (level.isUnlocked) e.isUnlocked = true;
            e.levels.push_back(level);
        }
        campaign.push_back(e);
    }
    return campaign;
}

std::vector<std::string> Labels(CampaignCursor cursor, int count) {
    std::vector<std::string> labels{cursor.Label()};
    for (int i = 1; i < count; ++i) {
        cursor.Advance();
        labels.push_back(cursor.Label());
    }
    return labels;
}

TEST(CampaignCursor, PlaysOnFromWhereTheCampaignStands) {
    struct Case {
        const char* what;
        std::vector<int> sizes;
        int done;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"a fresh campaign", {2, 3}, 0, {"1-1", "1-2", "2-1", "2-2"}},
        {"partway through", {2, 3}, 3, {"2-2", "2-3", "1-1", "1-2"}},
        {"all completed: from the top", {2, 1}, 3, {"1-1", "1-2", "2-1", "1-1"}},
        {"an episode without levels is passed", {1, 0, 2}, 0, {"1-1", "3-1", "3-2", "1-1"}},
    };
    for (const Case& c : cases) {
        const CampaignCursor cursor(Campaign(c.sizes, c.done));
        EXPECT_EQ(Labels(cursor, static_cast<int>(c.order.size())), c.order) << c.what;
    }
}

TEST(CampaignCursor, ALockedEpisodeIsNotWhereItStarts) {
    // Saved data that opens a level of an episode that is itself still locked: the map
    // would not let the bot in, so it starts from the top.
    std::vector<Episode> campaign = Campaign({2, 2}, 2);
    campaign[1].isUnlocked = false;
    EXPECT_EQ(CampaignCursor(campaign).Label(), "1-1");
}

TEST(CampaignCursor, ACampaignWithoutLevelsNamesNone) {
    for (const std::vector<int>& sizes : {std::vector<int>{}, std::vector<int>{0, 0}}) {
        CampaignCursor cursor(Campaign(sizes, 0));
        EXPECT_EQ(cursor.Label(), "");
        EXPECT_EQ(cursor.EpisodeIndex(), -1);
        cursor.Advance();
        EXPECT_EQ(cursor.Label(), "");
    }
}
} // namespace
