/*
 * Walks the campaign using a copy of each episode's level count, so after construction it no
 * longer needs the episodes. Unlock and completion flags matter only for the starting position;
 * Advance goes purely by order.
 */
#include "app/autoplay/CampaignCursor.hpp"

#include <cstddef>

CampaignCursor::CampaignCursor(const std::vector<Episode>& campaign) {
    for (const Episode& e : campaign)
        levelCounts.push_back(static_cast<int>(e.levels.size()));
    for (std::size_t e = 0; e < campaign.size() && episode < 0; ++e) {
        for (std::size_t l = 0; l < campaign[e].levels.size(); ++l) {
            const Level& record = campaign[e].levels[l];
            if (campaign[e].isUnlocked && record.isUnlocked && !record.isCompleted) {
                episode = static_cast<int>(e);
                level = static_cast<int>(l);
                break;
            }
        }
    }
    if (episode < 0) {
        // All played (or none open): from the top. Advance finds the first real level.
        episode = static_cast<int>(levelCounts.size()) - 1;
        // Stands on the last level so that Advance wraps to the top: with counts 3 and 2 it starts
        // at episode 1, level 1 and moves to 0, 0.
        level = episode >= 0 ? levelCounts.back() - 1 : -1;
        Advance();
    }
}

std::string CampaignCursor::Label() const {
    if (episode < 0) return "";
    return std::to_string(episode + 1) + "-" + std::to_string(level + 1);
}

void CampaignCursor::Advance() {
    const int episodes = static_cast<int>(levelCounts.size());
    if (episodes == 0 || episode < 0) return;
    int e = episode, l = level + 1;
    // At most one full round through the episodes, past any without levels.
    for (int tries = 0; tries <= episodes; ++tries) {
        // The first try may only find the current episode used up, hence one try more than there
        // are episodes. A lone episode of two levels, left at level 1, fails with 2 and succeeds
        // with 0.
        if (l < levelCounts[static_cast<std::size_t>(e)]) {
            episode = e;
            level = l;
            return;
        }
        e = (e + 1) % episodes;
        l = 0;
    }
    // No episode has a level. From here Label is empty and further calls to Advance return at
    // once.
    episode = level = -1;
}
