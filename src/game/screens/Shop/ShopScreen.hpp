#pragma once
#include "game/screens/Shop/ShopWidget.hpp"

class GameObject;
class Transform;

namespace ShopScreen {
// The weapon shop on the menu canvas, closed, stocked with the weapons on sale. Its preview
// camera and models come with it; menuBackground (may be null) is put away while it is open.
ShopWidget* Build(Transform* canvas, GameObject* menuBackground);
} // namespace ShopScreen
