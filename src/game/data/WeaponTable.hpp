#pragma once
#include "game/data/WeaponType.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <cstdint>
#include <span>

// One weapon of the game: how the shop sells it and how the kit fires it.
struct WeaponRow {
    // The one key: ownership key suffix, icon name ("WeaponIcons/" + id), the value stored as
    // "CurrentWeapon" and the name of the kit's slot.
    const char* id;
    const char* assetName; // the name on the shop's title, the weapon bar and the HUD
    const char* Name;      // the full name
    WeaponType type = WeaponType::Pistol;
    // The kit's slot. Saves store it as "GameGunIndex": a weapon keeps its slot for good.
    int slot = 0;
    bool onSale = true;
    std::int32_t price = 0; // coins
    WeaponData figures;     // its name is the id, its display name the asset name
};

// The ids of the weapons other data names (the starter weapon, the daily reward's prizes).
namespace WeaponId {
inline constexpr const char* AK47 = "AK47";
inline constexpr const char* MP5 = "MP5";
inline constexpr const char* M4A1 = "M4A1";
} // namespace WeaponId

// The weapon every new player owns and is equipped with: the table's first row.
inline constexpr const char* StarterWeaponId = WeaponId::AK47;
inline constexpr int StarterWeaponSlot = 5;

// Every weapon, on-sale ones in shop order; the first is the one every new player owns.
std::span<const WeaponRow> WeaponTable();

// The kit's slots made from the table, and the slot of the weapon equipped by default.
WeaponSlots KitWeaponSlots();
