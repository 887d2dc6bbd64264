#include "game/menus/WeaponComponent.hpp"

#include "engine/platform/Debug.hpp"
#include "game/state/Prefs.hpp"

void WeaponComponent::Start() {
    ShowWeaponIcon(weaponIcon, weapon);
    // Nothing is marked before the first pick of the level.
    if (Selected) Selected->SetActive(false);
    owned = weapon.IsOwned();
    if (LockedGo) LockedGo->SetActive(!owned);
    if (!owned) return;
    if (weaponButton) {
        weaponButton->onClick.RemoveAllListeners();
        weaponButton->onClick.AddListener(this, &WeaponComponent::WeaponButtonClicked);
    }
    // Held until the level ends, so a pick reaches only the bar of the level it is made in.
    OnGunSelectionChanged.Add(this, &WeaponComponent::WeaponComponent_OnGunSelectionChanged);
}

void WeaponComponent::OnDestroy() {
    OnGunSelectionChanged.Remove(this, &WeaponComponent::WeaponComponent_OnGunSelectionChanged);
}

void WeaponComponent::Pick() {
    if (owned) WeaponButtonClicked();
}

void WeaponComponent::WeaponButtonClicked() {
    if (weaponSwitcher)
        weaponSwitcher->SelectWeapon(weapon.Gameindex);
    else
        Debug::LogError("WeaponComponent '" + gameObject->name + "' has no weapon switcher");
    // The level's pick becomes the shop's equipped weapon; the next level still starts with
    // the slot the shop stored.
    Prefs::CurrentWeapon.Set(weapon.Id);
    OnGunSelectionChanged.Invoke(weapon);
}

void WeaponComponent::WeaponComponent_OnGunSelectionChanged(const Weapon& picked) {
    if (Selected) Selected->SetActive(picked.Id == weapon.Id);
}
