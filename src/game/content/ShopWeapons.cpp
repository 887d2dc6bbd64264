/*
 * Turns the sale table and the kit's weapon slots into the list of weapons for sale. ShopWeapons
 * looks up each entry's slot by name, takes names, type and price from the table and has ModsOf
 * and ReadStatistics derive the rest from the slot. It scans all the slots for the highest fire
 * rate first, since the rate shown is measured against it.
 */
#include "game/content/ShopWeapons.hpp"

#include "engine/platform/Debug.hpp"
#include "kit/shooter/CharacterDamage.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
struct OnSale {
    const char* assetName;
    const char* id; // also the kit slot's name
    const char* name;
    WeaponType type;
    std::int32_t price;
};

// Won missions pay roughly 900 coins early on and over 2000 from the fifth: the first few
// weapons come every two or three wins, the sniper rifle is the long goal.
const OnSale kOnSale[] = {
    {"AK-47", "AK47", "Kalashnikov AK-47", WeaponType::Assualt, 3500},
    {"Pistol", "Pistol", "Service Pistol", WeaponType::Pistol, 1500},
    {"UZI", "UZI", "Micro UZI", WeaponType::Submachine, 2500},
    {"MP5", "MP5", "MP5 Submachine Gun", WeaponType::Submachine, 4000},
    {"M4A1", "M4A1", "M4A1 Carbine", WeaponType::Assualt, 6000},
    {"Sniper", "Sniper", "Bolt-Action Sniper Rifle", WeaponType::Sniper, 9000},
};

std::vector<Mods> ModsOf(const WeaponData& slot) {
    char zoom[16];
    // The zoom factor is inverted for display: 0.5 reads "2.0x".
    std::snprintf(zoom, sizeof zoom, "%.1fx", 1.0f / slot.zoomFactor);
    return {{"Fire mode", slot.automatic ? "Automatic" : "Semi-automatic"}, {"Aim zoom", zoom}};
}
} // namespace

void ReadStatistics(const WeaponData& slot, float fastestFireRate, Weapon& weapon) {
    // The multiplier every NPC applies to a head hit.
    const float headshot = CharacterDamage().headshotMultiplier;
    // A slot with no pellets counts as one. With damage 10, 8 pellets and a multiplier of 2 this
    // gives 160, the figure for every pellet hitting the head.
    weapon.damange = slot.damage * static_cast<float>(std::max(1, slot.pellets)) * headshot;
    // The fastest slot of the kit gets 1 and slower ones a fraction, even if the fastest is not on
    // sale.
    weapon.fireRate = fastestFireRate > 0 ? slot.fireRate / fastestFireRate : 0.0f;
    weapon.clipSize = static_cast<float>(slot.clipSize);
    weapon.reloadTime = slot.reloadTime;
}

std::vector<Weapon> ShopWeapons() {
    const std::vector<WeaponData> slots = DefaultWeaponSlots();
    float fastest = 0;
    for (const WeaponData& slot : slots)
        fastest = std::max(fastest, slot.fireRate);

    std::vector<Weapon> weapons;
    for (const OnSale& sale : kOnSale) {
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const WeaponData& s) { return s.name == sale.id; });
        if (slot == slots.end()) {
            Debug::LogError(std::string("ShopWeapons: the kit has no weapon slot ") + sale.id);
            continue;
        }
        Weapon weapon;
        weapon.name = sale.assetName;
        weapon.Id = sale.id;
        // Counts only the weapons added so far, so a skipped entry leaves no gap, while Gameindex
        // is the position among the kit's slots.
        weapon.index = static_cast<std::int32_t>(weapons.size());
        weapon.Gameindex = static_cast<std::int32_t>(slot - slots.begin());
        weapon.Name = sale.name;
        weapon.Type = sale.type;
        weapon.mods = ModsOf(*slot);
        weapon.softCost = sale.price;
        ReadStatistics(*slot, fastest, weapon);
        weapons.push_back(std::move(weapon));
    }
    return weapons;
}
