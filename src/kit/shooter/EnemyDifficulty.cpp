/*
 * Raises the NPC's numbers linearly with the level, clamped to 1 through 12: reaction time falls
 * from 1.2 s to 1.2 - 0.77 = 0.43 s.
 */
#include "kit/shooter/EnemyDifficulty.hpp"

#include <algorithm>

EnemyDifficulty EnemyDifficulty::ForLevel(int levelNumber) {
    const float step = static_cast<float>(std::clamp(levelNumber, 1, 12) - 1);
    EnemyDifficulty d;
    d.sightRange = 18.0f + step;
    d.moveSpeed = 2.0f + 0.12f * step;
    d.reactionTime = 1.2f - 0.07f * step;
    d.fireInterval = 1.8f - 0.09f * step;
    d.hitChance = 0.18f + 0.035f * step;
    d.damage = 5.0f + 0.8f * step;
    d.aggression = 0.2f + 0.06f * step;
    return d;
}
