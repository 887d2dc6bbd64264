#pragma once
// Weapon models built from parts: boxes for receivers, grips and magazines, cylinders for
// barrels, tubes and scopes. One model per silhouette, used in the player's hands and on the
// menus' previews.
#include "engine/core/GameObject.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <string>

namespace GunModels {
// The model of weapon.shape, weapon.modelSize.z long, furniture in weapon.color. The barrel
// points along +z; the origin sits at the middle of its length, on the barrel's line.
GameObject* Build(const std::string& name, const WeaponData& weapon, Transform* parent);
} // namespace GunModels
