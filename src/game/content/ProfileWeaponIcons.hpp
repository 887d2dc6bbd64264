#pragma once
#include "engine/core/GameObject.hpp"

class Transform;
struct Place;

namespace ProfileWeaponIcons {
// A row with every weapon on sale, each locked while it is not owned, for the player profile.
GameObject* Build(Transform* parent, const Place& place);
} // namespace ProfileWeaponIcons
