#pragma once
#include "game/menus/WeaponType.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <string>

class GameObject;
class Transform;

// A weapon's preview model: boxes sized and coloured from its kit slot, shaped after its
// category. The barrel points along +z, the model's origin sits at the middle of its length.
GameObject* BuildGunModel(const std::string& name, const WeaponData& slot, WeaponType type,
                          Transform* parent);
