/*
 * Shows the player's lifetime totals and weapon icons, and blanks the sibling screens while the
 * profile is in front. Show and Hide switch this cover at once; LateUpdate compares it with the
 * real state and corrects it, for example when another screen moves in front. The covered list
 * records what was switched off, so that lifting the cover restores just that.
 */
#include "game/screens/Profile/PlayerProfileWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"

#include <string>

void PlayerProfileWidget::Awake() {
    RegisterFirst(Instance, this);
}

void PlayerProfileWidget::OnEnable() {
    if (!BackButton) return;
    BackButton->onClick.RemoveAllListeners();
    BackButton->onClick.AddListener(this, &PlayerProfileWidget::Hide);
}

void PlayerProfileWidget::OnDisable() {
    if (BackButton) BackButton->onClick.RemoveAllListeners();
    // The blanked graphics belong to other screens and would stay invisible if this widget went
    // away without lifting the cover.
    Cover(false);
}

void PlayerProfileWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    // LateUpdate takes the last sibling for the front screen; without this step it would lift the
    // cover again.
    BringToFront();
    if (playerProfileWidget) playerProfileWidget->SetActive(true);
    Cover(true);
    Refresh();
}

void PlayerProfileWidget::Hide() {
    if (playerProfileWidget) playerProfileWidget->SetActive(false);
    Cover(false);
}

void PlayerProfileWidget::LateUpdate() {
    const bool front = playerProfileWidget && playerProfileWidget->activeSelf() &&
                       transform->GetSiblingIndex() + 1 == transform->parent()->childCount();
    if (front != covering) Cover(front);
}

void PlayerProfileWidget::Cover(bool cover) {
    covering = cover;
    if (!cover) {
        for (const Ref<Graphic>& graphic : covered)
            if (graphic) graphic->SetEnabled(true);
        covered.clear();
        return;
    }
    Transform* parent = transform->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* sibling = parent->GetChild(i)->gameObject;
        if (sibling == gameObject) continue;
        for (Graphic* graphic : sibling->GetComponentsInChildren<Graphic>()) {
            // Graphics that are already off stay out of the list, so uncovering does not switch
            // them on and a repeated Cover(true) adds none twice.
            if (!graphic->IsEnabled()) continue;
            graphic->SetEnabled(false);
            covered.emplace_back(graphic);
        }
    }
}

void PlayerProfileWidget::Refresh() {
    if (headshotsStats) headshotsStats->text = std::to_string(Prefs::HeadshotKills.Get());
    if (killsStats) killsStats->text = std::to_string(Prefs::TotalKills.Get());
    for (const Ref<ProfileWeaponComponent>& icon : weaponIcons)
        if (icon) icon->Refresh();
}
