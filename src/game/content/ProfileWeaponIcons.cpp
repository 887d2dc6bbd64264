/*
 * Lays out a horizontal row of tiles, one for each weapon ShopWeapons returns and in that order.
 * Each tile carries a ProfileWeaponComponent with its own weapon record and pointers to the icon
 * and lock that BuildWeaponTileFace made, so the caller can collect the components from the row.
 */
#include "game/content/ProfileWeaponIcons.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/content/MenuStyle.hpp"
#include "game/content/ShopWeapons.hpp"
#include "game/content/WeaponTiles.hpp"
#include "game/menus/ProfileWeaponComponent.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 IconSize{128, 96};
} // namespace

namespace ProfileWeaponIcons {

GameObject* Build(Transform* parent, const Place& place) {
    GameObject* row = Element("ProfileWeapons", parent, place);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::MiddleCenter;
    for (const Weapon& weapon : ShopWeapons()) {
        // Every tile gets the same centred position, since the row's layout group spreads them
        // out.
        Image* tile = Panel("ProfileWeapon" + weapon.Id, row->transform,
                            Place::Centered({0, 0}, IconSize), S::PanelRaised);
        tile->raycastTarget = false;
        auto* icon = tile->gameObject->AddComponent<ProfileWeaponComponent>();
        icon->weapon = weapon;
        const WeaponTileFace face =
            BuildWeaponTileFace(tile->transform, "weaponIcon", "LockedGo", 24, S::SmallSize - 2);
        face.name->text = weapon.name;
        icon->weaponIcon = face.icon;
        icon->LockedGo = face.lock;
    }
    return row;
}

} // namespace ProfileWeaponIcons
