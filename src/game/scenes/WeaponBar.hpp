#pragma once
#include "engine/core/GameObject.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

class Transform;

namespace WeaponBar {
// The level's weapon bar, centred along the bottom of a HUD canvas: one button per weapon on
// sale. A tap on an owned one, or its number key, switches the player through the kit's weapon
// switcher.
GameObject* Build(Transform* hudCanvas, PlayerWeapons* switcher);
} // namespace WeaponBar
