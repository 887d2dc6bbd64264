#include "game/screens/Profile/ProfileWeaponComponent.hpp"

void ProfileWeaponComponent::Start() {
    ShowWeaponIcon(weaponIcon, weapon);
    Refresh();
}

void ProfileWeaponComponent::Refresh() {
    const bool owned = weapon.IsOwned();
    if (LockedGo) LockedGo->SetActive(!owned);
    if (model) model->SetActive(owned);
    // Each weapon shows once: an owned one as its model, so its picture steps aside.
    if (weaponIcon) weaponIcon->gameObject->SetActive(!(owned && model));
    if (iconPlate) iconPlate->SetActive(!(owned && model));
}
