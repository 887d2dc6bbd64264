#pragma once
#include "engine/core/GameObject.hpp"

class Camera;
class Transform;

namespace ProfileWeaponIcons {
// A row across window with every weapon on sale, each locked while it is not owned, for the
// player profile; an owned one shows its model in its tile, seen by camera through window.
GameObject* Build(Transform* window, Camera* camera);
} // namespace ProfileWeaponIcons
