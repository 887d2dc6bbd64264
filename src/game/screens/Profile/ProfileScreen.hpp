#pragma once
#include "game/menus/PlayerProfileWidget.hpp"

class Transform;

// The profile screen of the menu scene: the two lifetime totals side by side over a row with
// every weapon on sale, locked until the weapon is owned.
namespace ProfileScreenBuilder {
PlayerProfileWidget* BuildProfile(Transform* canvas);
} // namespace ProfileScreenBuilder
