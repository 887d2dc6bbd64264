#pragma once
#include "game/data/Mods.hpp"
#include "game/data/WeaponType.hpp"

#include <cstdint>
#include <string>
#include <vector>

class Image;

// Where weapon icons are found, by Id.
inline constexpr const char* WeaponIconFolder = "WeaponIcons/";

// One weapon on sale. Its ownership and whether it is equipped live in the preference store,
// keyed by Id.
struct Weapon {
    std::string name; // the asset's own name: what the shop shows
    std::string Id;
    std::int32_t index = 0;     // position in the shop's list and among its preview models
    std::int32_t Gameindex = 0; // the shooter kit's weapon slot
    std::string Name;
    WeaponType Type = WeaponType::Pistol;
    std::vector<Mods> mods;
    float damange = 0;    // shown against 500
    float fireRate = 0;   // already 0..1
    float clipSize = 0;   // shown against 40
    float reloadTime = 0; // seconds, shown against 5
    std::int32_t softCost = 0;

    bool IsOwned() const;
    // Named by "CurrentWeapon".
    bool IsEquipped() const;
    std::string IconPath() const { return WeaponIconFolder + Id; }
};

// Puts the weapon's icon on an image. A missing picture leaves the image without a sprite,
// and switched off.
void ShowWeaponIcon(Image* image, const Weapon& weapon);
