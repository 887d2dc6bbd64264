#include "game/screens/Home/DailyRewardWidget.hpp"

#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"

void DailyRewardWidget::Awake() {
    RegisterFirst(Instance, this);
}

void DailyRewardWidget::OnEnable() {
    if (!backButton) return;
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener(this, &DailyRewardWidget::BackButtonClicked);
}

void DailyRewardWidget::Show() {
    if (TopBarWidget::Instance) TopBarWidget::Instance->Show();
    if (DailyRewardWidgetRoot) DailyRewardWidgetRoot->SetActive(true);
}

void DailyRewardWidget::Hide() {
    if (HomeWidget::Instance) HomeWidget::Instance->Show();
    if (DailyRewardWidgetRoot) DailyRewardWidgetRoot->SetActive(false);
}

void DailyRewardWidget::BackButtonClicked() {
    Hide();
}
