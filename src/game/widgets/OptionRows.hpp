#pragma once
#include "engine/core/Transform.hpp"
#include "engine/ui/Place.hpp"

// The player's options below the settings' toggles and sensitivity: look, sound, display and
// crosshair, one row each under a heading, in a list that scrolls. The settings screen and
// the pause popup each build their own.
namespace OptionRows {
inline constexpr float RowHeight = 52;

// The list "OptionsScrollView" at place; gives its content.
Transform* Build(Transform* dialog, const Place& place);
} // namespace OptionRows
