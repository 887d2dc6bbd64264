/*
 * Opens the shop or the talents screen by tapping through the home screen, then lets a test look
 * up, tap and read what is there. The weapon and caption helpers dereference the shop's Instance
 * unchecked, so the shop must exist before they are called.
 */
#pragma once
// The real menu scene with the shop and the talents screen, and ways to reach their parts.
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"
#include "game/screens/Shop/ShopWidget.hpp"
#include "game/screens/Talents/TalentsWidget.hpp"
#include "game/state/Prefs.hpp"

#include "game/support/MenuFixture.hpp"

#include <string>
#include <string_view>
#include <vector>

class ShopFixture : public MenuFixture {
  protected:
    // Home, then the shop button, then the overlay's time.
    void OpenShop() {
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for
        // fatal failures itself.
        LoadMenu();
        ASSERT_TRUE(Click("ShopButton")) << "the home screen's shop button took no tap";
        // At 60 frames a second this is about 198 frames, whereas the talents screen is expected
        // after a single one.
        StepSeconds(3.3f);
        ASSERT_TRUE(IsShown("shopWidget"));
    }
    void OpenTalents() {
        LoadMenu();
        ASSERT_TRUE(Click("TallentsButton")) << "the home screen's talents button took no tap";
        Step();
        ASSERT_TRUE(IsShown("talentsWidget"));
    }

    static ShopWidget* Shop() { return ShopWidget::Instance.get(); }
    static TalentsWidget* Talents() { return TalentsWidget::Instance.get(); }

    // An object by name below a named screen root: several screens share control names.
    static GameObject* In(std::string_view root, std::string_view name) {
        // The first object with the root's name is taken, active or not; a missing root gives
        // null, which Click turns into false.
        GameObject* top = FindAny(root);
        return top ? Below(top, name) : nullptr;
    }
    static bool ClickIn(std::string_view root, std::string_view name) {
        return Click(In(root, name));
    }

    static std::vector<std::string> OwnedWeapons() {
        std::vector<std::string> owned;
        for (const Weapon& weapon : Shop()->weapons)
            if (weapon.IsOwned()) owned.push_back(weapon.Id);
        return owned;
    }
    static const Weapon& WeaponWithId(std::string_view id) {
        for (const Weapon& weapon : Shop()->weapons)
            if (weapon.Id == id) return weapon;
        // The failure is recorded without stopping the test, and the first weapon stands in
        // because a reference must be returned; the list must not be empty.
        ADD_FAILURE() << "no weapon " << id;
        return Shop()->weapons.front();
    }
    static std::string Caption() { return Shop()->BuyButtonText->text; }
    static bool PopupShown() { return IsShown("InfoPanelWidgetRoot"); }

  private:
    static GameObject* Below(GameObject* go, std::string_view name) {
        // The start object itself can match, and a parent is tried before its children.
        if (go->name == name) return go;
        for (int i = 0; i < go->transform->childCount(); ++i)
            if (GameObject* hit = Below(go->transform->GetChild(i)->gameObject, name)) return hit;
        return nullptr;
    }
};
