#include "game/mission/WeaponComponent.hpp"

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
    // The level's pick is the equipped weapon: the shop shows it, the next level starts with it.
    Prefs::CurrentWeapon.Set(weapon.Id);
    Prefs::GameGunIndex.Set(weapon.Gameindex);
    OnGunSelectionChanged.Invoke(weapon);
}

void WeaponComponent::WeaponComponent_OnGunSelectionChanged(const Weapon& picked) {
    if (Selected) Selected->SetActive(picked.Id == weapon.Id);
}
