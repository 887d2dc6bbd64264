/*
 * Answers ownership and equipment questions straight from the stored preferences, and puts weapon
 * icons on images.
 */
#include "game/menus/Weapon.hpp"

#include "engine/platform/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/Prefs.hpp"

bool Weapon::IsOwned() const {
    return Prefs::IsLocked.Get(Id) != Prefs::NotOwned;
}

bool Weapon::IsEquipped() const {
    return Prefs::CurrentWeapon.Get() == Id;
}

void ShowWeaponIcon(Image* image, const Weapon& weapon) {
    if (!image) return;
    const std::string path = weapon.IconPath();
    // A path whose sprite does not load is replaced by an empty one.
    image->spritePath = Resources::Load<Sprite>(path) ? path : std::string();
}
