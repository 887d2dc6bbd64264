#pragma once
#include "engine/core/GameObject.hpp"

class Camera;
class Transform;
struct Place;

namespace ProfileWeaponIcons {
// A row with every weapon on sale, each locked while it is not owned, for the player profile;
// over each icon, in window, the weapon's model seen by camera while it is owned.
GameObject* Build(Transform* parent, const Place& place, Transform* window, Camera* camera);
} // namespace ProfileWeaponIcons
