#include "game/state/Weapon.hpp"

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
    const bool found = Resources::Exists(path);
    image->spritePath = found ? path : std::string();
    // Without a picture the image would be a blank plate: what lies beneath shows instead.
    image->SetEnabled(found);
}
