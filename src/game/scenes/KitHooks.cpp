/*
 * Connects the shooter kit to the game by assigning functions to hooks that belong to the kit, so
 * a later fill replaces an earlier one. A level fills the first group before it makes its player,
 * and the weapon group once the weapon bar exists.
 */
#include "game/scenes/KitHooks.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/IfPresent.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/mission/bl_DamageDelegate.hpp"
#include "game/scenes/WeaponBar.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/TalentEffects.hpp"
#include "kit/shooter/ShooterHooks.hpp"

void KitHooks::FillForLevel() {
    ShooterHooks::hideTopBar = [] { IfPresent(&TopBarWidget::Hide); };
    ShooterHooks::weaponSlots = KitWeaponSlots;
    // The talent cells are read on each call, not once when the hook is filled.
    ShooterHooks::talents = [] { return TalentsInPlay(TalentCells()); };
    // A hit on the player: a damage entry and a mark toward the attacker.
    ShooterHooks::playerDamaged = [](float damage, Vector3 attackerPosition) {
        bl_DamageDelegate::OnDamage(bl_DamageInfo(damage));
        bl_DamageDelegate::NewEntry(bl_IndicatorInfo(attackerPosition));
    };
    ShooterHooks::showPausePopup = [] { IfPresent(&PausePopupWidget::Show); };
    ShooterHooks::hidePausePopup = [] { IfPresent(&PausePopupWidget::Hide); };
    ShooterHooks::resumeNotification = &PausePopupWidget::OnResumeButtonClicked;
}

void KitHooks::FillForWeaponBar(GameObject* bar) {
    // The hook outlives this call, so it holds a Ref to the bar rather than the bare pointer.
    ShooterHooks::weaponKey = [bar = Ref<GameObject>(bar)](int key) {
        WeaponBar::PickByKey(bar.get(), key);
    };
    ShooterHooks::weaponStep = [bar = Ref<GameObject>(bar)](int step) {
        WeaponBar::StepOwned(bar.get(), step);
    };
}
