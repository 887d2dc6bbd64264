#pragma once
#include "game/data/Level.hpp"

#include <cstdint>
#include <string>
#include <vector>

// A chapter of the campaign: its levels in order and where the player stands in it.
struct Episode {
    std::int32_t Id = 0; // position in the campaign
    // Only shown in the lock text.
    std::int32_t unlockEpisode = 0;
    std::int32_t unlockLevel = 0;
    bool isUnlocked = false;
    std::int32_t currentLevel = 0; // the level play continues with on entering the episode
    std::vector<Level> levels;

    std::string UnLockInfoString() const;
    // A share from 0 to 1 of completed levels, despite the name.
    float PercentageCompleted() const;
};
