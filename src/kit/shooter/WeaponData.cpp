/*
 * Builds a table of seven weapons, one row each through a local helper that copies its arguments
 * into a WeaponData. displayName, range and shape are not among the arguments, so they keep the
 * struct's defaults.
 */
#include "kit/shooter/WeaponData.hpp"

std::vector<WeaponData> DefaultWeaponSlots() {
    auto weapon = [](std::string name, float damage, float fireRate, int clip, float reload,
                     float recoil, float spread, int pellets, float zoom, bool automatic,
                     unsigned color, Vector3 size) {
        WeaponData w;
        w.name = std::move(name);
        w.damage = damage;
        w.fireRate = fireRate;
        w.clipSize = clip;
        w.reloadTime = reload;
        w.recoil = recoil;
        w.spread = spread;
        w.pellets = pellets;
        w.zoomFactor = zoom;
        w.automatic = automatic;
        w.color = Color::Hex(color);
        w.modelSize = size;
        return w;
    };
    // The position in this list is the slot number, so inserting a row in the middle shifts the
    // numbers of the rows after it. Damage counts per pellet: the Shotgun's 14 with 8 pellets
    // makes 112 at the body when they all hit.
    return {
        weapon("Pistol", 25, 3, 12, 1.2f, 1.6f, 0.6f, 1, 0.8f, false, 0x3c3c3c,
               {0.06f, 0.12f, 0.28f}),
        weapon("UZI", 14, 12, 30, 1.8f, 0.7f, 1.6f, 1, 0.8f, true, 0x2e2e34, {0.07f, 0.14f, 0.36f}),
        weapon("MP5", 18, 10, 30, 2.0f, 0.8f, 1.1f, 1, 0.7f, true, 0x202428, {0.07f, 0.13f, 0.5f}),
        weapon("M4A1", 26, 9, 30, 2.2f, 1.0f, 0.7f, 1, 0.6f, true, 0x3a3628, {0.07f, 0.12f, 0.7f}),
        weapon("Shotgun", 14, 1.2f, 6, 2.6f, 4.0f, 5.0f, 8, 0.8f, false, 0x4a3220,
               {0.08f, 0.1f, 0.75f}),
        weapon("AK47", 32, 8, 30, 2.4f, 1.4f, 0.9f, 1, 0.6f, true, 0x5a3a1e, {0.08f, 0.13f, 0.72f}),
        weapon("Sniper", 110, 0.8f, 5, 3.0f, 5.0f, 0.05f, 1, 0.25f, false, 0x2f3a2a,
               {0.07f, 0.12f, 0.95f}),
    };
}
