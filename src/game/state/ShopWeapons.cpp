/*
 * Turns the weapon table into the shop's list. A first pass over the table finds the greatest fire
 * rate, a second builds a Weapon from each row on sale, and ReadStatistics scales that row's fire
 * rate against the one found first.
 */
#include "game/state/ShopWeapons.hpp"

#include "game/data/WeaponTable.hpp"
#include "kit/shooter/CharacterDamage.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
std::vector<Mods> ModsOf(const WeaponData& slot) {
    char zoom[16];
    std::snprintf(zoom, sizeof zoom, "%.1fx", 1.0f / slot.zoomFactor);
    return {{"Fire mode", slot.automatic ? "Automatic" : "Semi-automatic"}, {"Aim zoom", zoom}};
}
} // namespace

void ReadStatistics(const WeaponData& slot, float fastestFireRate, Weapon& weapon) {
    // The multiplier every NPC applies to a head hit.
    const float headshot = CharacterDamage().headshotMultiplier;
    // Zero pellets count as one. Damage 10 with 8 pellets and a head multiplier of 2 gives 160.
    weapon.damange = slot.damage * static_cast<float>(std::max(1, slot.pellets)) * headshot;
    weapon.fireRate = fastestFireRate > 0 ? slot.fireRate / fastestFireRate : 0.0f;
    weapon.clipSize = static_cast<float>(slot.clipSize);
    weapon.reloadTime = slot.reloadTime;
}

std::vector<Weapon> ShopWeapons() {
    // Rows not on sale count here too, so the fastest weapon in the shop may show less than 1.
    float fastest = 0;
    for (const WeaponRow& row : WeaponTable())
        fastest = std::max(fastest, row.figures.fireRate);

    std::vector<Weapon> weapons;
    for (const WeaponRow& row : WeaponTable()) {
        if (!row.onSale) continue;
        Weapon weapon;
        weapon.name = row.assetName;
        weapon.Id = row.id;
        // Taken before the push, so the indices run without gaps where rows are skipped.
        weapon.index = static_cast<std::int32_t>(weapons.size());
        weapon.Gameindex = row.slot;
        weapon.Name = row.Name;
        weapon.Type = row.type;
        weapon.mods = ModsOf(row.figures);
        weapon.softCost = row.price;
        ReadStatistics(row.figures, fastest, weapon);
        weapons.push_back(std::move(weapon));
    }
    return weapons;
}
