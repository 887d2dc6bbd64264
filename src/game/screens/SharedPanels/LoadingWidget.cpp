#include "game/screens/SharedPanels/LoadingWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/state/SharedPanels.hpp"

void LoadingWidget::Awake() {
    if (Instance) return;
    Instance = this;
    // The game manager shows whichever scene's panel is live when a level starts, unless the
    // overlay already covers the change.
    SharedPanels::showLoading = [] {
        if (IfPresent(&MyLoading::IsBusy)) return;
        IfPresent(&LoadingWidget::Show);
    };
}

void LoadingWidget::Show() {
    if (LoadingWidgetRoot) LoadingWidgetRoot->SetActive(true);
}

void LoadingWidget::Hide() {
    if (LoadingWidgetRoot) LoadingWidgetRoot->SetActive(false);
}
