// Test programs above the kit play with the game's weapon table, as the game does: the kit
// has no weapons of its own.
#include "game/data/WeaponTable.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include <gtest/gtest.h>

namespace {
struct GameWeapons : ::testing::Environment {
    void SetUp() override { ShooterHooks::weaponSlots = KitWeaponSlots; }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GameWeapons);
} // namespace
