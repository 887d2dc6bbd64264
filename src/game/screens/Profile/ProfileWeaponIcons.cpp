#include "game/screens/Profile/ProfileWeaponIcons.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/screens/Profile/ProfileWeaponComponent.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/widgets/GunPreview.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/WeaponTiles.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 IconSize{128, 96};
constexpr float IconSpacing = 10;
// The shop's models are shown at this part of their size, to fit over an icon.
constexpr float ModelScale = 0.3f;

} // namespace

namespace ProfileWeaponIcons {

GameObject* Build(Transform* parent, const Place& place, Transform* window, Camera* camera) {
    GameObject* row = Element("ProfileWeapons", parent, place);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = IconSpacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    const std::vector<WeaponData>& slots = KitWeaponSlots().slots;
    const std::vector<Weapon> weapons = ShopWeapons();
    // Each model's cell stands over where the row lays out its icon, from the first frame on.
    const float firstCellX =
        -(static_cast<float>(weapons.size()) - 1) / 2 * (IconSize.x + IconSpacing);
    for (const Weapon& weapon : weapons) {
        Image* tile = Panel("ProfileWeapon" + weapon.Id, row->transform,
                            Place::Centered({0, 0}, IconSize), S::PanelRaised);
        tile->raycastTarget = false;
        auto* icon = tile->gameObject->AddComponent<ProfileWeaponComponent>();
        icon->weapon = weapon;
        const WeaponTileFace face =
            BuildWeaponTileFace(tile->transform, "weaponIcon", "LockedGo", 24, S::SmallSize - 2);
        face.name->text = weapon.name;
        icon->weaponIcon = face.icon;
        icon->iconPlate = tile->transform->Find("IconPlate")->gameObject;
        icon->LockedGo = face.lock;

        const float cellX = firstCellX + static_cast<float>(icon->transform->GetSiblingIndex()) *
                                             (IconSize.x + IconSpacing);
        Place cellPlace = Place::Inset(0, 0, 0, 0);
        cellPlace.anchorMin.x = cellPlace.anchorMax.x = 0.5f;
        cellPlace.position.x = cellX;
        cellPlace.size.x = IconSize.x;
        GameObject* cell = Element("ProfileModelCell" + weapon.Id, window, cellPlace);
        Transform* stage = GunPreview::BuildStage("ProfileModelStage" + weapon.Id, window,
                                                  RectOf(cell), camera, RectOf(window->gameObject));
        stage->localScale = Vector3::one() * ModelScale;
        icon->model = GunPreview::AddModel(
            "ProfileModel" + weapon.Id, slots[static_cast<std::size_t>(weapon.Gameindex)], stage);
    }
    return row;
}

} // namespace ProfileWeaponIcons
