#pragma once
#include "game/state/Weapon.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <vector>

// The weapons on sale, in shop order, made from the weapon table; their statistics are read
// from the kit's figures, so the shop shows how each weapon really fights.
std::vector<Weapon> ShopWeapons();

// A kit slot's statistics as the shop's bars show them: the damage of one trigger pull at the
// head, the fire rate as a share of the fastest slot's, the clip and the reload seconds.
void ReadStatistics(const WeaponData& slot, float fastestFireRate, Weapon& weapon);
