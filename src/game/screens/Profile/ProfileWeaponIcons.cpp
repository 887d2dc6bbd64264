#include "game/screens/Profile/ProfileWeaponIcons.hpp"

#include "engine/core/Transform.hpp"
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

constexpr Vector2 TileSize{160, 150};
constexpr float TileSpacing = 10;
constexpr float NameHeight = 24;
// The shop's models are shown at this part of their size, to fit a tile's picture.
constexpr float ModelScale = 0.32f;

} // namespace

namespace ProfileWeaponIcons {

GameObject* Build(Transform* window, Camera* camera) {
    GameObject* row = Element("ProfileWeapons", window, Place::Fill());
    const std::vector<WeaponData>& slots = KitWeaponSlots().slots;
    const std::vector<Weapon> weapons = ShopWeapons();
    const RectOffset picture = WeaponTileIconInset(NameHeight);
    // Placed here rather than by a layout group, so that each model stands in its tile from the
    // first frame on.
    const float firstTileX =
        -(static_cast<float>(weapons.size()) - 1) / 2 * (TileSize.x + TileSpacing);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const Weapon& weapon = weapons[i];
        const float x = firstTileX + static_cast<float>(i) * (TileSize.x + TileSpacing);
        // A frame round the picture, through which the camera's view of the model shows.
        GameObject* tile = OutlineFrame("ProfileWeapon" + weapon.Id, row->transform,
                                        Place::Centered({x, 0}, TileSize), picture, S::PanelRaised);
        auto* icon = tile->AddComponent<ProfileWeaponComponent>();
        icon->weapon = weapon;
        const WeaponTileFace face = BuildWeaponTileFace(tile->transform, "weaponIcon", "LockedGo",
                                                        NameHeight, S::SmallSize - 2);
        face.name->text = weapon.name;
        icon->weaponIcon = face.icon;
        icon->iconPlate = tile->transform->Find("IconPlate")->gameObject;
        icon->LockedGo = face.lock;

        GameObject* cell =
            Element("ProfileModelCell" + weapon.Id, tile->transform, Place::Inset(picture));
        Transform* stage = GunPreview::BuildStage("ProfileModelStage" + weapon.Id, window,
                                                  RectOf(cell), camera, RectOf(window->gameObject));
        stage->localScale = Vector3::one() * ModelScale;
        icon->model = GunPreview::AddModel(
            "ProfileModel" + weapon.Id, slots[static_cast<std::size_t>(weapon.Gameindex)], stage);
    }
    return row;
}

} // namespace ProfileWeaponIcons
