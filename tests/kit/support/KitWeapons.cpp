/*
 * Builds a small weapon set with one slot per gun shape and installs that builder as the weapon
 * source before the tests run.
 */
#include "kit/support/KitWeapons.hpp"

#include "kit/shooter/ShooterHooks.hpp"

#include <gtest/gtest.h>

#include <string>

static_assert(static_cast<int>(GunShape::SniperRifle) + 1 == KitWeapons::Count, "a slot per shape");

WeaponSlots KitWeapons::Slots() {
    WeaponSlots kit;
    kit.defaultSlot = DefaultSlot;
    for (int slot = 0; slot < Count; ++slot) {
        WeaponData weapon;
        weapon.name = "gun" + std::to_string(slot);
        weapon.displayName = "Gun " + std::to_string(slot);
        weapon.shape = static_cast<GunShape>(slot);
        kit.slots.push_back(weapon);
    }
    return kit;
}

namespace {
struct InstalledKitWeapons : ::testing::Environment {
    void SetUp() override { ShooterHooks::weaponSlots = KitWeapons::Slots; }
};
// Linking this file is enough to register the environment, since static initialisation runs first;
// GoogleTest owns the object and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new InstalledKitWeapons);
} // namespace
