#pragma once
#include "game/state/Prefs.hpp"
#include "kit/shooter/DifficultyScale.hpp"

#include <iterator>

// What each choice of the settings' difficulty does to the enemies' tuning, in the order of
// Prefs::Difficulties.
namespace DifficultyChoice {
inline constexpr DifficultyScale Scales[] = {
    // easy: they miss more, fire later, hold back and hurt less
    {.accuracy = 0.6f, .reaction = 1.5f, .aggression = 0.6f, .damage = 0.65f},
    // normal: each level as it is tuned
    {},
    // hard
    {.accuracy = 1.35f, .reaction = 0.7f, .aggression = 1.4f, .damage = 1.3f},
};
static_assert(std::size(Scales) == std::size(Prefs::Difficulties));

// The scale the player has chosen, read as a level starts.
inline const DifficultyScale& Chosen() {
    return Scales[Prefs::Difficulty.Get()];
}
} // namespace DifficultyChoice
