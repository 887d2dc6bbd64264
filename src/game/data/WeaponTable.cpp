/*
 * Holds the game's weapons in one constant table and turns it into the form the shooter kit uses.
 * WeaponTable shows the rows as they are, in shop order, while KitWeaponSlots rearranges their
 * figures by slot number and copies the names across. InstallWeaponTable hands that conversion to
 * the kit through a hook. Row order and slot order are independent: the starter weapon is the
 * first row but sits in slot 5.
 */
#include "game/data/WeaponTable.hpp"

#include "kit/shooter/ShooterHooks.hpp"

namespace {
// Won missions pay roughly 900 coins early on and over 2000 from the fifth: the first few
// weapons come every two or three wins, the sniper rifle is the long goal.
const WeaponRow Rows[] = {
    {.id = StarterWeaponId,
     .assetName = "AK-47",
     .Name = "Kalashnikov AK-47",
     .type = WeaponType::Assualt,
     .slot = StarterWeaponSlot,
     .price = 3500,
     .figures = {.damage = 32,
                 .fireRate = 8,
                 .clipSize = 30,
                 .reloadTime = 2.4f,
                 .recoil = 1.4f,
                 .spread = 0.9f,
                 .zoomFactor = 0.6f,
                 .automatic = true,
                 .color = Color::Hex(0x5a3a1e),
                 .modelSize = {0.08f, 0.13f, 0.72f},
                 .shape = GunShape::AssaultRifle}},
    {.id = "Pistol",
     .assetName = "Pistol",
     .Name = "Service Pistol",
     .type = WeaponType::Pistol,
     .slot = 0,
     .price = 1500,
     .figures = {.damage = 25,
                 .fireRate = 3,
                 .clipSize = 12,
                 .reloadTime = 1.2f,
                 .recoil = 1.6f,
                 .spread = 0.6f,
                 .zoomFactor = 0.8f,
                 .automatic = false,
                 .color = Color::Hex(0x3c3c3c),
                 .modelSize = {0.06f, 0.12f, 0.28f},
                 .shape = GunShape::Pistol}},
    {.id = "UZI",
     .assetName = "UZI",
     .Name = "Micro UZI",
     .type = WeaponType::Submachine,
     .slot = 1,
     .price = 2500,
     .figures = {.damage = 14,
                 .fireRate = 12,
                 .clipSize = 30,
                 .reloadTime = 1.8f,
                 .recoil = 0.7f,
                 .spread = 1.6f,
                 .zoomFactor = 0.8f,
                 .automatic = true,
                 .color = Color::Hex(0x2e2e34),
                 .modelSize = {0.07f, 0.14f, 0.36f},
                 .shape = GunShape::MachinePistol}},
    {.id = WeaponId::MP5,
     .assetName = "MP5",
     .Name = "MP5 Submachine Gun",
     .type = WeaponType::Submachine,
     .slot = 2,
     .price = 4000,
     .figures = {.damage = 18,
                 .fireRate = 10,
                 .clipSize = 30,
                 .reloadTime = 2.0f,
                 .recoil = 0.8f,
                 .spread = 1.1f,
                 .zoomFactor = 0.7f,
                 .automatic = true,
                 .color = Color::Hex(0x202428),
                 .modelSize = {0.07f, 0.13f, 0.5f},
                 .shape = GunShape::Smg}},
    {.id = WeaponId::M4A1,
     .assetName = "M4A1",
     .Name = "M4A1 Carbine",
     .type = WeaponType::Assualt,
     .slot = 3,
     .price = 6000,
     .figures = {.damage = 26,
                 .fireRate = 9,
                 .clipSize = 30,
                 .reloadTime = 2.2f,
                 .recoil = 1.0f,
                 .spread = 0.7f,
                 .zoomFactor = 0.6f,
                 .automatic = true,
                 .color = Color::Hex(0x3a3628),
                 .modelSize = {0.07f, 0.12f, 0.7f},
                 .shape = GunShape::Carbine}},
    {.id = "Sniper",
     .assetName = "Sniper",
     .Name = "Bolt-Action Sniper Rifle",
     .type = WeaponType::Sniper,
     .slot = 6,
     .price = 9000,
     .figures = {.damage = 110,
                 .fireRate = 0.8f,
                 .clipSize = 5,
                 .reloadTime = 3.0f,
                 .recoil = 5.0f,
                 .spread = 0.05f,
                 .zoomFactor = 0.25f,
                 .automatic = false,
                 .color = Color::Hex(0x2f3a2a),
                 .modelSize = {0.07f, 0.12f, 0.95f},
                 .shape = GunShape::SniperRifle}},
    // The player's slot for it stays, though it is not sold.
    {.id = "Shotgun",
     .assetName = "Shotgun",
     .Name = "Pump Shotgun",
     .type = WeaponType::Assualt,
     .slot = 4,
     .onSale = false,
     .figures = {.damage = 14,
                 .fireRate = 1.2f,
                 .clipSize = 6,
                 .reloadTime = 2.6f,
                 .recoil = 4.0f,
                 .spread = 5.0f,
                 .pellets = 8,
                 .zoomFactor = 0.8f,
                 .automatic = false,
                 .color = Color::Hex(0x4a3220),
                 .modelSize = {0.08f, 0.1f, 0.75f},
                 .shape = GunShape::Shotgun}},
};
} // namespace

// The view points straight at Rows, which lasts for the whole run, so callers may keep it. It
// includes the shotgun, which is not on sale and has no price, so code that sells weapons has to
// look at onSale.
std::span<const WeaponRow> WeaponTable() {
    return Rows;
}

// Builds a fresh set on each call, so changing one result leaves the table and later results as
// they were.
WeaponSlots KitWeaponSlots() {
    WeaponSlots kit;
    // One slot per row, which works only while the rows' slot numbers run from 0 without gaps or
    // repeats. Seven rows need slots 0 to 6, so a new weapon takes slot 7 and the others keep
    // theirs, as saves store the numbers.
    kit.slots.resize(std::size(Rows));
    for (const WeaponRow& row : Rows) {
        // Placed by the row's own slot, not its position: the pistol is the second row but goes to
        // slot 0. Two rows with the same slot would leave only the later one and an unfilled slot
        // elsewhere.
        WeaponData& slot = kit.slots.at(static_cast<std::size_t>(row.slot));
        // Copies the whole record, names included, so the two names have to be set after it; set
        // earlier, they would be overwritten by the table's unnamed figures.
        slot = row.figures;
        // The id is the key that ties a kit slot to ownership and the equipped weapon, so it must
        // match the row exactly.
        slot.name = row.id;
        slot.displayName = row.assetName;
    }
    // This is a slot number, not a row index; it has to agree with the slot in the starter
    // weapon's row.
    kit.defaultSlot = StarterWeaponSlot;
    return kit;
}

// Stores the function itself, not a finished set, so the slots are built when the hook is called.
// It has to run before the kit asks for its weapons.
void InstallWeaponTable() {
    ShooterHooks::weaponSlots = KitWeaponSlots;
}
