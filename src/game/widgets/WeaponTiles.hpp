#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectOffset.hpp"
#include "engine/ui/Text.hpp"

#include <string>

class Transform;

// What a weapon looks like wherever it is listed: its icon, its name under it and a lock
// drawn over both while it is not owned.
struct WeaponTileFace {
    Image* icon = nullptr;
    Text* name = nullptr;
    GameObject* lock = nullptr;
};

// Where a face's icon stands inside its tile: a margin round it, the name's band below.
RectOffset WeaponTileIconInset(float nameHeight);

// Fills tile (an element of any size) with a face; the objects are named iconName,
// "WeaponName" and lockName.
WeaponTileFace BuildWeaponTileFace(Transform* tile, const std::string& iconName,
                                   const std::string& lockName, float nameHeight, int nameSize);
