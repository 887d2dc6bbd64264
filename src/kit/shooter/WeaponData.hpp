#pragma once
#include "engine/core/Math.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The silhouette a weapon's model is built to.
enum class GunShape : std::uint8_t {
    Pistol,
    MachinePistol,
    Smg,
    AssaultRifle,
    Carbine,
    Shotgun,
    SniperRifle
};

// One weapon slot of the player: how it shoots and how its model looks.
struct WeaponData {
    std::string name = "";        // the game's key for it
    std::string displayName = ""; // what the HUD calls it; the name while empty
    float damage = 20;            // per pellet, at the body
    float fireRate = 5;           // shots per second
    int clipSize = 30;
    float reloadTime = 2; // seconds
    float recoil = 1;     // degrees the view kicks up per shot
    float spread = 0.5f;  // degrees of random scatter per pellet
    int pellets = 1;
    float zoomFactor = 0.7f; // field of view and look speed while aiming
    float range = 120;
    bool automatic = true;
    Color color = Color::Hex(0x2b2b2b);    // of the stock and grips
    Vector3 modelSize{0.08f, 0.12f, 0.6f}; // the model's length is its z
    GunShape shape = GunShape::AssaultRifle;
};

// Aimed through a scope rather than over iron sights.
inline bool HasScope(const WeaponData& weapon) {
    return weapon.shape == GunShape::SniperRifle;
}

// The player's weapons in slot order (a slot's number is what "GameGunIndex" stores) and the
// slot a level starts with when none is stored.
struct WeaponSlots {
    std::vector<WeaponData> slots;
    int defaultSlot = 0;
};
