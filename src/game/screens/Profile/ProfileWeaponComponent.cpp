#include "game/screens/Profile/ProfileWeaponComponent.hpp"

void ProfileWeaponComponent::Start() {
    ShowWeaponIcon(weaponIcon, weapon);
    Refresh();
}

void ProfileWeaponComponent::Refresh() {
    const bool owned = weapon.IsOwned();
    if (LockedGo) LockedGo->SetActive(!owned);
    if (model) model->SetActive(owned);
}
