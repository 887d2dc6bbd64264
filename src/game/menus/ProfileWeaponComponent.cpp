#include "game/menus/ProfileWeaponComponent.hpp"

void ProfileWeaponComponent::Start() {
    ShowWeaponIcon(weaponIcon, weapon);
    if (LockedGo) LockedGo->SetActive(!weapon.IsOwned());
}
