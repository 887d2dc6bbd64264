#pragma once
// One sound to start: which, and where it comes from.
#include "engine/core/Math.hpp"

#include <optional>
#include <string>

struct Cue {
    std::string name;
    // In the world; none for a sound at the listener's own ears (the menus, the player's gun).
    std::optional<Vector3> at;
    // The player's own shot: never cut to make room for another.
    bool own = false;
    // Played faster (higher) or slower: repeats of one sound each a little different.
    float pitch = 1;
};
