/*
 * Builds the row of weapon tiles at the bottom of the HUD and picks from it by key or by step.
 * Build makes one button per shop weapon and puts a WeaponComponent on it, which holds the weapon,
 * the switcher and the pictures. The two pick functions keep no state: they find those components
 * again through the bar object and call Pick on one.
 */
#include "game/scenes/WeaponBar.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/mission/WeaponComponent.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/WeaponTiles.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 ButtonSize{104, 78};
// A weapon not owned is a small dim tile, so the owned ones read at a glance and the view stays
// clear.
constexpr Vector2 LockedSize{56, 40};
constexpr float LockedShade = 0.55f;
constexpr float Spacing = 8;

// The icon alone under a dark veil: the lock.
WeaponTileFace BuildLockedTileFace(Transform* tile) {
    // The name text is not made for a locked tile, which is why Build tests face.name before
    // writing to it.
    WeaponTileFace face;
    face.icon = Panel("weaponIcon", tile, Place::Inset(4, 4, 4, 4), Color::white());
    face.icon->preserveAspect = true;
    face.icon->raycastTarget = false;
    Image* veil = Panel("LockedGo", tile, Place::Fill(), Color::black().WithAlpha(LockedShade));
    veil->raycastTarget = false;
    face.lock = veil->gameObject;
    return face;
}
} // namespace

namespace WeaponBar {

GameObject* Build(Transform* hudCanvas, PlayerWeapons* switcher) {
    const std::vector<Weapon> weapons = ShopWeapons();
    // Ownership holds still through a level: the tiles are sized once, here.
    float width = -Spacing;
    // The sum starts one gap below zero because each tile adds a gap after itself. Two owned tiles
    // and a locked one give -8 + 112 + 112 + 64 = 280: 104 + 104 + 56 and two gaps of 8.
    for (const Weapon& weapon : weapons)
        width += (weapon.IsOwned() ? ButtonSize.x : LockedSize.x) + Spacing;
    GameObject* bar =
        Element("WeaponBar", hudCanvas, Place::At({0.5f, 0}, {0, 14}, {width, ButtonSize.y}));
    auto* row = bar->AddComponent<HorizontalLayoutGroup>();
    row->spacing = Spacing;
    row->childAlignment = TextAnchor::LowerCenter;
    for (const Weapon& weapon : weapons) {
        const bool owned = weapon.IsOwned();
        Button* button = PlainButton("weaponButton" + weapon.Id, bar->transform,
                                     Place::Centered({0, 0}, owned ? ButtonSize : LockedSize),
                                     owned ? S::Panel : S::Panel.WithAlpha(LockedShade));
        auto* selector = button->gameObject->AddComponent<WeaponComponent>();
        selector->weapon = weapon;
        selector->weaponButton = button;
        selector->weaponSwitcher = switcher;
        const WeaponTileFace face =
            owned ? BuildWeaponTileFace(button->transform, "weaponIcon", "LockedGo", 22, 14)
                  : BuildLockedTileFace(button->transform);
        if (face.name) face.name->text = weapon.name;
        selector->weaponIcon = face.icon;
        selector->LockedGo = face.lock;
        selector->Selected =
            OutlineFrame("Selected", button->transform, Place::Fill(), 4, S::Accent);
    }
    return bar;
}

void PickByKey(GameObject* bar, int key) {
    // Keys count from 0 and follow the order of ShopWeapons, as the tiles are added in that order.
    // A key past the last tile does nothing.
    if (!bar || key >= bar->transform->childCount()) return;
    auto* selector = bar->transform->GetChild(key)->gameObject->GetComponent<WeaponComponent>();
    if (selector) selector->Pick();
}

void StepOwned(GameObject* bar, int step) {
    if (!bar) return;
    std::vector<WeaponComponent*> owned;
    int current = -1;
    for (WeaponComponent* selector : bar->GetComponentsInChildren<WeaponComponent>()) {
        if (!selector->IsOwned()) continue;
        // The size before the push is the index this selector is about to get in the owned list.
        if (selector->weaponSwitcher &&
            selector->weaponSwitcher->CurrentSlot() == selector->weapon.Gameindex)
            current = static_cast<int>(owned.size());
        owned.push_back(selector);
    }
    const int count = static_cast<int>(owned.size());
    if (count == 0) return;
    // When the weapon in hand is not among the owned tiles, a step forward starts at the first one
    // and a step back at the last.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : current + step;
    // The remainder is taken twice because C++ keeps its sign: with 3 owned, a step back from 0
    // gives -1 % 3 = -1, then + 3 = 2, the last tile. A step on from 2 gives 3, which wraps to 0.
    owned[static_cast<std::size_t>((next % count + count) % count)]->Pick();
}

} // namespace WeaponBar
