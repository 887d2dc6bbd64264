#pragma once
#include "kit/shooter/WeaponData.hpp"

// The kit has no weapons of its own; its tests play with this small set, handed over through
// the same hook the game fills: one slot per gun shape in the shapes' order (the pistol in
// slot 0, the sniper rifle in slot 6), all with the kit's default figures, slot 5 the one a
// level starts with. Keys and display names differ, so a test can tell them.
namespace KitWeapons {
inline constexpr int Count = 7;
inline constexpr int DefaultSlot = 5;

WeaponSlots Slots();
} // namespace KitWeapons
