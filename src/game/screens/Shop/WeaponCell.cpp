/*
 * Fills one list cell from a weapon record and, when tapped, raises an event carrying itself, from
 * which the shop takes the weapon to display.
 */
#include "game/screens/Shop/WeaponCell.hpp"

#include "engine/platform/Debug.hpp"

// Expects a fresh copy of the template: it switches the matching badge on but no other badge off.
void WeaponCell::Init(const Weapon& shown) {
    weapon = shown;
    // Copies of one template: the weapon's name tells them apart for scripts and tests.
    gameObject->name = "WeaponCell" + weapon.Id;
    ShowWeaponIcon(gunIcon, weapon);
    if (gunNameText) gunNameText->text = weapon.name;
    if (selectedMask) selectedMask->SetActive(weapon.IsEquipped());
    if (locked) locked->SetActive(!weapon.IsOwned());
    const auto badge = static_cast<std::size_t>(weapon.Type);
    if (badge < WeaponType.size() && WeaponType[badge])
        WeaponType[badge]->SetActive(true);
    else
        Debug::LogError("WeaponCell '" + gameObject->name + "' has no badge for the category of " +
                        weapon.Id);
    if (gunButton) {
        gunButton->onClick.RemoveAllListeners();
        gunButton->onClick.AddListener(this, &WeaponCell::GunButtonTapped);
    }
}

void WeaponCell::GunButtonTapped() {
    OnGunButtonClicked.Invoke(this);
}
