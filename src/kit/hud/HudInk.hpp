#pragma once
#include "engine/core/Math.hpp"

// The HUD's white, for its texts and the crosshair unless the player picks another colour: a
// little see-through, so the fight shows through it.
inline constexpr Color HudInk = Color(1, 1, 1, 0.9f);

// The dark, half see-through plate under the HUD's figures and texts, so they read over a bright
// floor or sky as well as over a dark one.
inline constexpr Color HudPlate = Color::Hex(0x0b1016, 0.62f);
