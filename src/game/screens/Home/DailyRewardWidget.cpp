/*
 * Opens and closes the daily reward screen: showing it brings up the top bar, and closing it,
 * which is all the back button does, returns to the home screen.
 */
#include "game/screens/Home/DailyRewardWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"

void DailyRewardWidget::Awake() {
    RegisterFirst(Instance, this);
}

void DailyRewardWidget::OnEnable() {
    if (!backButton) return;
    // Cleared first, so that enabling again leaves a single listener.
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener(this, &DailyRewardWidget::BackButtonClicked);
}

void DailyRewardWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    if (DailyRewardWidgetRoot) DailyRewardWidgetRoot->SetActive(true);
}

void DailyRewardWidget::Hide() {
    IfPresent(&HomeWidget::Show);
    if (DailyRewardWidgetRoot) DailyRewardWidgetRoot->SetActive(false);
}

void DailyRewardWidget::BackButtonClicked() {
    Hide();
}
