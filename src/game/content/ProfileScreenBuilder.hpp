#pragma once
#include "game/menus/PlayerProfileWidget.hpp"
#include "game/menus/Weapon.hpp"

#include <vector>

class Transform;

// The profile screen of the menu scene: the two lifetime totals and an icon per weapon,
// locked until the weapon is owned.
namespace ProfileScreenBuilder {
PlayerProfileWidget* BuildProfile(Transform* canvas, const std::vector<Weapon>& weapons);
} // namespace ProfileScreenBuilder
