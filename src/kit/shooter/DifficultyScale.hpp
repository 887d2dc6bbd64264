#pragma once
#include "kit/shooter/EnemyDifficulty.hpp"

// How much harder or gentler than its level's own tuning an enemy fights: each factor
// multiplies one of the tuning's fields. The default scale leaves the tuning exactly as it is.
struct DifficultyScale {
    float accuracy = 1;   // the hit chance
    float reaction = 1;   // the time from first sight to first shot: above 1 is slower
    float aggression = 1; // how soon it comes out of cover, how long it fires, how it flanks
    float damage = 1;     // per hit on the player

    bool operator==(const DifficultyScale&) const = default;
    EnemyDifficulty Apply(EnemyDifficulty tuning) const;
};
