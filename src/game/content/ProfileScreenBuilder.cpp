#include "game/content/ProfileScreenBuilder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "game/content/MenuStyle.hpp"
#include "game/content/MenuWidgets.hpp"
#include "game/menus/ProfileWeaponComponent.hpp"

#include <string>

namespace {
using namespace MenuWidgets;
namespace S = MenuStyle;

constexpr Vector2 StatCardSize{400, 180};
constexpr Vector2 WeaponCellSize{160, 120};

// A card with a caption over a big number; gives the number's label.
Text* StatCard(const std::string& statName, const std::string& caption, Transform* parent,
               float y) {
    Image* card =
        Panel(statName + "Card", parent, Place::At({0, 1}, {40, y}, StatCardSize), S::PanelRaised);
    Label(statName + "Caption", card->transform, Place::TopBand(40, 20), caption, S::BodySize,
          TextAnchor::MiddleCenter, S::TextDim);
    Text* number = Label(statName, card->transform, Place::Inset(20, 20, 64, 20), "0",
                         S::TitleSize + 16, TextAnchor::MiddleCenter, S::Accent);
    number->fontStyle = FontStyle::Bold;
    return number;
}

void BuildWeaponIcon(Transform* grid, const Weapon& weapon) {
    Image* cell = Panel("ProfileWeapon" + weapon.Id, grid,
                        Place::At({0, 1}, {0, 0}, WeaponCellSize), S::Panel.WithAlpha(1));
    cell->raycastTarget = false;
    auto* icon = cell->gameObject->AddComponent<ProfileWeaponComponent>();
    icon->weapon = weapon;
    icon->weaponIcon =
        Panel("weaponIcon", cell->transform, Place::Inset(12, 12, 10, 34), Color::white());
    icon->weaponIcon->preserveAspect = true;
    icon->weaponIcon->raycastTarget = false;
    Label("WeaponName", cell->transform, Place::BottomBand(30, 4), weapon.Name, S::SmallSize,
          TextAnchor::MiddleCenter, S::TextLight);
    Image* lock = Panel("LockedGo", cell->transform, Place::Fill(), S::Backdrop.WithAlpha(0.7f));
    lock->raycastTarget = false;
    Label("LockedText", lock->transform, Place::Fill(), "Locked", S::BodySize,
          TextAnchor::MiddleCenter, S::TextDim);
    icon->LockedGo = lock->gameObject;
}

void BuildWeapons(Transform* root, const std::vector<Weapon>& weapons) {
    Image* panel = Panel("ProfileWeapons", root, Place::Inset(480, 40, 110, 146), S::PanelRaised);
    Label("ProfileWeaponsTitle", panel->transform, Place::TopBand(40, 16), "Weapons",
          S::HeadingSize - 4, TextAnchor::MiddleCenter, S::TextLight);
    GameObject* grid = Element("ProfileWeaponGrid", panel->transform, Place::Inset(20, 20, 70, 20));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = WeaponCellSize;
    layout->spacing = {16, 16};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->childAlignment = TextAnchor::UpperCenter;
    for (const Weapon& weapon : weapons)
        BuildWeaponIcon(grid->transform, weapon);
}
} // namespace

namespace ProfileScreenBuilder {

PlayerProfileWidget* BuildProfile(Transform* canvas, const std::vector<Weapon>& weapons) {
    GameObject* holder = Element("PlayerProfileWidget", canvas, Place::Fill());
    auto* profile = holder->AddComponent<PlayerProfileWidget>();
    // Opaque: it opens over whichever screen is showing.
    Image* root = Panel("playerProfileWidget", holder->transform,
                        Place::Inset(0, 0, S::TopBarHeight, 0), S::Panel.WithAlpha(1));
    profile->playerProfileWidget = root->gameObject;
    Transform* t = root->transform;
    profile->BackButton = TextButton("BackButton", t, Place::At({0, 1}, {40, -24}, {160, 56}),
                                     "Back", S::Secondary, S::ButtonSize);
    Label("ProfileTitle", t, Place::TopBand(56, 24), "Profile", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;

    profile->killsStats = StatCard("killsStats", "Lifetime kills", t, -110);
    profile->headshotsStats = StatCard("headshotsStats", "Headshot kills", t, -310);
    BuildWeapons(t, weapons);
    root->gameObject->SetActive(false);
    return profile;
}

} // namespace ProfileScreenBuilder
