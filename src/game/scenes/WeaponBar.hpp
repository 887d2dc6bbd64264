#pragma once
#include "engine/core/GameObject.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

class Transform;

namespace WeaponBar {
// The level's weapon bar, centred along the bottom of a HUD canvas: one button per weapon on
// sale. A tap on an owned one, or its number key, switches the player through the kit's weapon
// switcher.
GameObject* Build(Transform* hudCanvas, PlayerWeapons* switcher);
// A number key picks the bar's weapons from the left (0 for "1"), as a tap would.
void PickByKey(GameObject* bar, int key);
// The next (+1) or previous (-1) weapon along the bar that the player owns.
void StepOwned(GameObject* bar, int step);
} // namespace WeaponBar
