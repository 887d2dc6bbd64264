/*
 * Freezes and resumes game time around the pause popup and keeps one popup alive across scene
 * loads. Show refreshes the settings, shows the popup and sets the time scale to 0; Hide and
 * OnSceneLoaded both set it back to 1. Only the registered instance listens for scene loads.
 */
#include "game/screens/Settings/PausePopupWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "kit/ads/AdsManager.hpp"

void PausePopupWidget::Awake() {
    KeepFirstAcrossLoads(Instance, this);
}

void PausePopupWidget::OnEnable() {
    if (IsInstance()) SceneManager::sceneLoaded.Add(this, &PausePopupWidget::OnSceneLoaded);
    PlayerSettingsPanel::OnEnable();
}

void PausePopupWidget::OnDisable() {
    if (IsInstance()) {
        SceneManager::sceneLoaded.Remove(this, &PausePopupWidget::OnSceneLoaded);
        IfPresent(&AdsManager::HideRectBanner);
    }
    PlayerSettingsPanel::OnDisable();
}

void PausePopupWidget::OnSceneLoaded(SceneInfo) {
    // The root's active state is what marks a pause, so a load without one leaves the time scale
    // alone.
    if (!PausePopupWidgetRoot || !PausePopupWidgetRoot->activeSelf()) return;
    // The new scene shows its own top bar and banners; only the pause itself is undone here.
    PausePopupWidgetRoot->SetActive(false);
    Time::timeScale = 1.0f;
}

void PausePopupWidget::Show() {
    // The settings screen may have changed them since the popup was last shown.
    InitValues();
    IfPresent(&TopBarWidget::Show);
    IfPresent(&AdsManager::ShowInterstitial, AdNetwork::First);
    if (PausePopupWidgetRoot) PausePopupWidgetRoot->SetActive(true);
    Time::timeScale = 0.0f;
}

void PausePopupWidget::Hide() {
    IfPresent(&AdsManager::HideRectBanner);
    if (PausePopupWidgetRoot) PausePopupWidgetRoot->SetActive(false);
    IfPresent(&TopBarWidget::Hide);
    Time::timeScale = 1.0f;
}

void PausePopupWidget::ReportProblemButtonClicked() {
    // Only announces the wish to resume; hiding the popup and restoring time is left to the
    // listener.
    OnResumeButtonClicked.Invoke();
}

void PausePopupWidget::PrivacyButtonClicked() {
    // Time runs again before the loading screens appear, so nothing there waits on a stopped
    // clock.
    Time::timeScale = 1.0f;
    IfPresent(&LoadingWidget::Show);
    IfPresent(&MyLoading::ShowLoading, "", false, true);
    SceneManager::LoadScene(BuildIndex::Menu);
    Hide();
}

void PausePopupWidget::BackButtonClicked() {
    Hide();
}
