/*
 * Shows a weapon's icon once and its locked marker on every Refresh.
 */
#include "game/menus/ProfileWeaponComponent.hpp"

void ProfileWeaponComponent::Start() {
    ShowWeaponIcon(weaponIcon, weapon);
    Refresh();
}

void ProfileWeaponComponent::Refresh() {
    if (LockedGo) LockedGo->SetActive(!weapon.IsOwned());
}
