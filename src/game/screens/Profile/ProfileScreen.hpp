#pragma once
#include "game/screens/Profile/PlayerProfileWidget.hpp"

class Transform;

// The profile screen of the menu scene: the two lifetime totals side by side over a row with
// every weapon on sale, locked until the weapon is owned.
namespace ProfileScreen {
PlayerProfileWidget* Build(Transform* canvas);
} // namespace ProfileScreen
