#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"

// The mission target of a level scene.
class TargetHandler : public Behaviour {
  public:
    // Kills, headshots, seconds remaining, won.
    static inline Event<int, int, float, bool> OnPlayerWon;
};
