#pragma once
// The player's own hands and forearms on a weapon in hand, reaching back out of the view: a
// right hand on the grip, a left one under the fore-end. They are children of the model, so
// they move with the gun. The left arm ("LeftArm") fetches the magazine on a reload; on a
// shotgun it carries a shell ("Shell"), shown only then.
#include "engine/core/GameObject.hpp"
#include "kit/shooter/WeaponData.hpp"

namespace HeldArms {
void Build(const WeaponData& weapon, Transform* model);
} // namespace HeldArms
