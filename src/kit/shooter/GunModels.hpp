#pragma once
// Weapon models built from parts: boxes for receivers, grips and magazines, cylinders for
// barrels, tubes and scopes. One model per silhouette, used in the player's hands and on the
// menus' previews.
#include "engine/core/GameObject.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <string>

namespace GunModels {
// A shotgun shell's case, in the hand that loads it and flying from the port.
inline constexpr Color ShellRed = Color::Hex(0xa3231c);

// The model of weapon.shape, weapon.modelSize.z long, furniture in weapon.color. The barrel
// points along +z; the origin sits at the middle of its length, on the barrel's line. Parts
// named "Magazine..." (but not "MagazineTube") come out for a reload.
GameObject* Build(const std::string& name, const WeaponData& weapon, Transform* parent);

// Where the hands hold a model, and how high its sights sit above the barrel's line, in
// shares of its length and in the model's own frame.
struct Hold {
    Vector3 rightHand; // on the grip
    Vector3 leftHand;  // under the handguard, the pump, or round the grip for a pistol
    float sightHeight = 0;
};
Hold HoldOf(GunShape shape);
// A part that comes out for a reload.
bool IsMagazine(const std::string& partName);
} // namespace GunModels
