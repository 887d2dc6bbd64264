#include "kit/ads/AdsManager.hpp"

#include "engine/core/Persistent.hpp"

#include "engine/core/GameObject.hpp"

void AdsManager::ShowBanner() {
    requests.push_back(AdRequest::ShowBanner);
    if (frames) frames->SetBanner(true);
}

void AdsManager::HideBanner() {
    requests.push_back(AdRequest::HideBanner);
    if (frames) frames->SetBanner(false);
}

void AdsManager::ShowRectBanner() {
    requests.push_back(AdRequest::ShowRectBanner);
    if (frames) frames->SetRectangle(true);
}

void AdsManager::HideRectBanner() {
    requests.push_back(AdRequest::HideRectBanner);
    if (frames) frames->SetRectangle(false);
}

void AdsManager::ShowInterstitial(AdNetwork network) {
    requests.push_back(network == AdNetwork::First ? AdRequest::ShowInterstitialFirst
                                                   : AdRequest::ShowInterstitialSecond);
    if (frames) frames->ShowInterstitial(network);
}

void AdsManager::ShowRewardedVideo(AdNetwork network) {
    requests.push_back(network == AdNetwork::First ? AdRequest::ShowRewardedFirst
                                                   : AdRequest::ShowRewardedSecond);
    StartCoroutine(PlayRewardedVideo(network));
}

bool AdsManager::IsRewardedVideoReady(AdNetwork network) const {
    return network == AdNetwork::First ? firstRewardedLoaded : secondRewardedReady;
}

void AdsManager::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    if (!frames && showPlaceholders) frames = MakeAdPlaceholderFrames(transform);
}

Routine AdsManager::PlayRewardedVideo(AdNetwork network) {
    if (frames) frames->ShowRewarded(network, rewardedSeconds);
    co_await WaitForSecondsRealtime{rewardedSeconds};
    if (frames) frames->HideRewarded();
    OnRewardedVideoCompleted.Invoke();
}
