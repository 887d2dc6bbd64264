/*
 * Builds the shared look of a weapon tile and returns pointers to the parts a caller fills in or
 * switches. The parts are created from back to front: plate, icon, name, then the lock over them.
 */
#include "game/widgets/WeaponTiles.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <algorithm>

namespace S = MenuStyle;
using namespace UiBuilder;

RectOffset WeaponTileIconInset(float nameHeight) {
    // The last margin follows the name's band: a name 30 high keeps 34 free for it.
    return {10, 10, 8, nameHeight + 4};
}

WeaponTileFace BuildWeaponTileFace(Transform* tile, const std::string& iconName,
                                   const std::string& lockName, float nameHeight, int nameSize) {
    WeaponTileFace face;
    const Place iconPlace = Place::Inset(WeaponTileIconInset(nameHeight));
    // Seen where the icon picture is missing.
    Panel("IconPlate", tile, iconPlace, S::Muted.WithAlpha(0.5f))->raycastTarget = false;
    face.icon = Panel(iconName, tile, iconPlace, Color::white());
    face.icon->preserveAspect = true;
    face.icon->raycastTarget = false;
    face.name = Label("WeaponName", tile, Place::BottomBand(nameHeight, 4), "", nameSize,
                      TextAnchor::MiddleCenter, S::TextLight);
    face.name->fontStyle = FontStyle::Bold;

    // The badge and its text are children of this shade, so switching the one object face.lock
    // shows or hides the whole lock. It is left on here, whether the weapon is owned or not.
    Image* lock = Panel(lockName, tile, Place::Fill(), Color::black().WithAlpha(0.62f));
    lock->raycastTarget = false;
    // The badge is 110 wide unless the tile is too narrow: a sizeDelta.x of 160 gives 110, one of
    // 100 gives 88, which leaves 6 on either side.
    const float badgeWidth = std::min(110.0f, RectOf(tile->gameObject)->sizeDelta.x - 12);
    Image* badge = Panel("LockBadge", lock->transform, Place::Centered({0, 6}, {badgeWidth, 28}),
                         S::Muted.WithAlpha(0.95f));
    badge->raycastTarget = false;
    Label("LockText", badge->transform, Place::Fill(), "LOCKED", S::SmallSize - 2,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    face.lock = lock->gameObject;
    return face;
}
