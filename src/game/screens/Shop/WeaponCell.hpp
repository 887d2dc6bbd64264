#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/WidgetEvent.hpp"
#include "game/state/Weapon.hpp"

#include <vector>

// One entry of the shop's weapon list: icon, name, category badge, lock and equipped marker.
class WeaponCell : public Behaviour {
  public:
    Ref<Image> gunIcon;
    Ref<Button> gunButton;
    Ref<GameObject> selectedMask; // on the equipped weapon's cell
    Ref<GameObject> shownFrame;   // round the cell of the weapon on display
    Ref<GameObject> locked;       // while the weapon is not owned
    // One badge per category, all inactive in the template: filling lights the weapon's own.
    std::vector<Ref<GameObject>> WeaponType;
    Ref<Text> gunNameText;
    Weapon weapon;
    // Raised with this cell when its button is tapped.
    WidgetEvent<WeaponCell*> OnGunButtonClicked;

    void Init(const Weapon& shown);

  private:
    void GunButtonTapped();
};
