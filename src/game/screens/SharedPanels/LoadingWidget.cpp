#include "game/screens/SharedPanels/LoadingWidget.hpp"

#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/state/SharedPanels.hpp"

void LoadingWidget::Awake() {
    if (Instance) return;
    Instance = this;
    // The game manager shows whichever scene's panel is live when a level starts, unless the
    // overlay already covers the change.
    SharedPanels::showLoading = [] {
        if (MyLoading::Instance && MyLoading::Instance->IsBusy()) return;
        if (Instance) Instance->Show();
    };
}

void LoadingWidget::Show() {
    if (LoadingWidgetRoot) LoadingWidgetRoot->SetActive(true);
}

void LoadingWidget::Hide() {
    if (LoadingWidgetRoot) LoadingWidgetRoot->SetActive(false);
}
