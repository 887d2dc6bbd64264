#pragma once
#include "engine/core/Math.hpp"

// The HUD's white, for its texts and the crosshair unless the player picks another colour: a
// little see-through, so the fight shows through it.
inline constexpr Color HudInk = Color(1, 1, 1, 0.9f);
