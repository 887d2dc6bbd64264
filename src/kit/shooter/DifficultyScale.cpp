#include "kit/shooter/DifficultyScale.hpp"

#include "engine/core/Math.hpp"

EnemyDifficulty DifficultyScale::Apply(EnemyDifficulty tuning) const {
    // Untouched, not multiplied by one: the usual play stays bit for bit what it was.
    if (*this == DifficultyScale{}) return tuning;
    tuning.hitChance = Mathf::Clamp01(tuning.hitChance * accuracy);
    tuning.reactionTime *= reaction;
    tuning.aggression = Mathf::Clamp01(tuning.aggression * aggression);
    tuning.damage *= damage;
    return tuning;
}
