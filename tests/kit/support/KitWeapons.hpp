#pragma once
#include "kit/shooter/WeaponData.hpp"

// The kit has no weapons of its own; its tests play with this small set, handed over through
// the same hook the game fills: seven slots of the kit's default figures, the fifth (from
// zero) the one a level starts with. Keys and display names differ, so a test can tell them.
namespace KitWeapons {
inline constexpr int Count = 7;
inline constexpr int DefaultSlot = 5;

WeaponSlots Slots();
} // namespace KitWeapons
