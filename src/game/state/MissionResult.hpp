#pragma once
#include "engine/core/Event.hpp"

// The mission-result event: kills, headshots, seconds remaining, won. The level's mission
// raises it (as TargetHandler::OnPlayerWon); the game manager hears it without knowing the
// mission, and the result screen does too.
struct MissionResult {
    static inline Event<int, int, float, bool> OnPlayerWon;
};
