#include "game/scenes/WeaponBar.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/mission/WeaponComponent.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/WeaponTiles.hpp"
#include "kit/shooter/ShooterHooks.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 ButtonSize{104, 78};
constexpr float Spacing = 8;
} // namespace

namespace WeaponBar {

GameObject* Build(Transform* hudCanvas, PlayerWeapons* switcher) {
    const std::vector<Weapon> weapons = ShopWeapons();
    const float width = static_cast<float>(weapons.size()) * (ButtonSize.x + Spacing) - Spacing;
    GameObject* bar =
        Element("WeaponBar", hudCanvas, Place::At({0.5f, 0}, {0, 14}, {width, ButtonSize.y}));
    auto* row = bar->AddComponent<HorizontalLayoutGroup>();
    row->spacing = Spacing;
    for (const Weapon& weapon : weapons) {
        Button* button = PlainButton("weaponButton" + weapon.Id, bar->transform,
                                     Place::Centered({0, 0}, ButtonSize), S::Panel);
        auto* selector = button->gameObject->AddComponent<WeaponComponent>();
        selector->weapon = weapon;
        selector->weaponButton = button;
        selector->weaponSwitcher = switcher;
        const WeaponTileFace face =
            BuildWeaponTileFace(button->transform, "weaponIcon", "LockedGo", 22, 14);
        face.name->text = weapon.name;
        selector->weaponIcon = face.icon;
        selector->LockedGo = face.lock;
        selector->Selected =
            OutlineFrame("Selected", button->transform, Place::Fill(), 4, S::Accent);
    }
    // The number keys pick the bar's weapons from the left, as taps would.
    ShooterHooks::weaponKey = [bar = Ref<GameObject>(bar)](int key) {
        if (!bar || key >= bar->transform->childCount()) return;
        auto* selector = bar->transform->GetChild(key)->gameObject->GetComponent<WeaponComponent>();
        if (selector) selector->Pick();
    };
    // The shoulder buttons step along the bar to the next weapon the player owns.
    ShooterHooks::weaponStep = [bar = Ref<GameObject>(bar)](int step) {
        if (!bar) return;
        std::vector<WeaponComponent*> owned;
        int current = -1;
        for (WeaponComponent* selector : bar->GetComponentsInChildren<WeaponComponent>()) {
            if (!selector->IsOwned()) continue;
            if (selector->weaponSwitcher &&
                selector->weaponSwitcher->CurrentSlot() == selector->weapon.Gameindex)
                current = static_cast<int>(owned.size());
            owned.push_back(selector);
        }
        const int count = static_cast<int>(owned.size());
        if (count == 0) return;
        const int next = current < 0 ? (step > 0 ? 0 : count - 1) : current + step;
        owned[static_cast<std::size_t>((next % count + count) % count)]->Pick();
    };
    return bar;
}

} // namespace WeaponBar
