/*
 * Passes requests from the game on to the ads manager, analytics and the platform's address
 * opener. Ad calls go through AdsManager's instance and do nothing without one, whereas analytics
 * events are sent either way. The three progression calls share one path, which works out the
 * level name at the moment of sending.
 */
#include "game/services/AdsCall.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "game/services/StoreLinks.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"

namespace {
// The ads manager's selected level before any level scene set it.
constexpr int SelectedLevelAtStart = 1;
} // namespace

void AdsCall::Awake() {
    Instance = this;
}

void AdsCall::HandleBanner(bool isShow) {
    if (isShow)
        IfPresent(&AdsManager::ShowBanner);
    else
        IfPresent(&AdsManager::HideBanner);
}

void AdsCall::HandleRect(bool isShow) {
    if (isShow)
        IfPresent(&AdsManager::ShowRectBanner);
    else
        IfPresent(&AdsManager::HideRectBanner);
}

void AdsCall::ShowPrimaryInterstitial() {
    IfPresent(&AdsManager::ShowInterstitial, AdNetwork::First);
}

void AdsCall::ShowSecondaryInterstitial() {
    IfPresent(&AdsManager::ShowInterstitial, AdNetwork::Second);
}

void AdsCall::HandleRewarded() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // Only the first network is also checked for a connection. When its video is ready but the
    // device is offline, the second network still gets its turn. The caller is not told whether a
    // video was shown.
    if (ads->IsRewardedVideoReady(AdNetwork::First) && ads->HasNetworkConnection())
        ads->ShowRewardedVideo(AdNetwork::First);
    else if (ads->IsRewardedVideoReady(AdNetwork::Second))
        ads->ShowRewardedVideo(AdNetwork::Second);
}

void AdsCall::CustomEvent(const std::string& eventName) {
    AnalyticsService::NewDesignEvent(eventName);
}

void AdsCall::StartEvent() {
    SendProgression(ProgressionStatus::Start);
}

void AdsCall::CompleteEvent() {
    SendProgression(ProgressionStatus::Complete);
}

void AdsCall::FailEvent() {
    SendProgression(ProgressionStatus::Fail);
}

// The selected level counts from 0 and the name from 1: 4 gives "Level5". Without an ads manager
// the starting value 1 gives "Level2". Start and end events carry the same name only while the
// selection stays unchanged between them.
std::string AdsCall::ProgressionName() {
    const AdsManager* ads = AdsManager::Instance.get();
    const int selected = ads ? ads->selectedLevel : SelectedLevelAtStart;
    return "Level" + std::to_string(selected + 1);
}

void AdsCall::SendProgression(ProgressionStatus status) {
    AnalyticsService::NewProgressionEvent(status, ProgressionName());
}

void AdsCall::MoreGames() {
    // No other games are configured: the empty address opens nothing.
    Application::OpenURL("");
}

void AdsCall::RateUs() {
    Application::OpenURL(StoreLinks::AppDetails());
}

void AdsCall::PrivacyPolicy() {
    // Read from the settings on each call, so no copy of the address is kept here.
    Application::OpenURL(Settings::Current().privacyPolicyUrl);
}
