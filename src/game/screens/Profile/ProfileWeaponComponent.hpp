#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/Weapon.hpp"

// A weapon's icon on the player profile, with a lock while the weapon is not owned; while it
// is, its model shows above the name in place of the picture.
class ProfileWeaponComponent : public Behaviour {
  public:
    Weapon weapon;
    Ref<Image> weaponIcon;
    Ref<GameObject> iconPlate; // behind the picture, put away with it
    Ref<GameObject> LockedGo;
    Ref<GameObject> model;

    void Start() override;
    // Sets the lock and the model from the ownership stored now: a weapon bought since the last
    // look at the profile shows unlocked.
    void Refresh();
};
