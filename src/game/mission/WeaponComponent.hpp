#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/Weapon.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

// One button of a level's weapon bar. An owned weapon's tap switches the player to it and
// makes it the equipped weapon; the bar then marks it. A weapon not owned shows its lock.
class WeaponComponent : public Behaviour {
  public:
    using GunSelection = Event<const Weapon&>;
    // A weapon was picked on the bar of the running level.
    static inline GunSelection OnGunSelectionChanged;

    Weapon weapon;
    Ref<Button> weaponButton;
    Ref<Image> weaponIcon;
    Ref<GameObject> LockedGo;
    Ref<GameObject> Selected;
    Ref<PlayerWeapons> weaponSwitcher; // the kit's, on the level's player

    void Start() override;
    void OnDestroy() override;

    void WeaponComponent_OnGunSelectionChanged(const Weapon& picked);
    // What a tap does; nothing for a weapon the player did not own when the level started.
    void Pick();
    bool IsOwned() const { return owned; }

  private:
    void WeaponButtonClicked();
    bool owned = false;
};
