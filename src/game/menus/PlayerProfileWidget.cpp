/*
 * Shows and hides the profile panel and fills it from the saved totals. Show refreshes the figures
 * each time, so kills made since the last visit appear.
 */
#include "game/menus/PlayerProfileWidget.hpp"

#include "game/menus/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"

#include <string>

void PlayerProfileWidget::Awake() {
    RegisterFirst(Instance, this);
}

void PlayerProfileWidget::OnEnable() {
    if (!BackButton) return;
    // Cleared first so that enabling again does not stack up Hide calls; this also drops listeners
    // added elsewhere.
    BackButton->onClick.RemoveAllListeners();
    BackButton->onClick.AddListener(this, &PlayerProfileWidget::Hide);
}

void PlayerProfileWidget::OnDisable() {
    if (BackButton) BackButton->onClick.RemoveAllListeners();
}

void PlayerProfileWidget::Show() {
    if (TopBarWidget::Instance) TopBarWidget::Instance->Show();
    BringToFront();
    if (playerProfileWidget) playerProfileWidget->SetActive(true);
    Refresh();
}

void PlayerProfileWidget::Hide() {
    if (playerProfileWidget) playerProfileWidget->SetActive(false);
}

void PlayerProfileWidget::Refresh() {
    if (headshotsStats) headshotsStats->text = std::to_string(Prefs::HeadshotKills.Get());
    if (killsStats) killsStats->text = std::to_string(Prefs::TotalKills.Get());
    // Each icon rereads its own state, so a weapon gained since the last showing is up to date.
    for (const Ref<ProfileWeaponComponent>& icon : weaponIcons)
        if (icon) icon->Refresh();
}
