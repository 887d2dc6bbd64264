#pragma once
// Which level the bot plays next: the first one not yet completed, then each in campaign
// order; after the last level of the last episode the campaign starts over.
#include "game/data/Episode.hpp"

#include <string>
#include <vector>

class CampaignCursor {
  public:
    // Starts at the first open level not completed yet, else at the very first level.
    explicit CampaignCursor(const std::vector<Episode>& campaign);

    // Positions in the campaign, counted from 0; -1 in a campaign without levels.
    int EpisodeIndex() const { return episode; }
    int LevelIndex() const { return level; }
    // As the map labels the level: "1-1", episode and level counted from 1.
    std::string Label() const;

    void Advance();

  private:
    std::vector<int> levelCounts;
    int episode = -1;
    int level = -1;
};
