#include "kit/ads/AdsManager.hpp"

#include "engine/core/GameObject.hpp"

void AdsManager::ShowBanner() {
    requests.push_back(AdRequest::ShowBanner);
}

void AdsManager::HideBanner() {
    requests.push_back(AdRequest::HideBanner);
}

void AdsManager::ShowRectBanner() {
    requests.push_back(AdRequest::ShowRectBanner);
}

void AdsManager::HideRectBanner() {
    requests.push_back(AdRequest::HideRectBanner);
}

void AdsManager::ShowInterstitial(AdNetwork network) {
    requests.push_back(network == AdNetwork::First ? AdRequest::ShowInterstitialFirst
                                                   : AdRequest::ShowInterstitialSecond);
}

void AdsManager::ShowRewardedVideo(AdNetwork network) {
    requests.push_back(network == AdNetwork::First ? AdRequest::ShowRewardedFirst
                                                   : AdRequest::ShowRewardedSecond);
    StartCoroutine(PlayRewardedVideo());
}

bool AdsManager::IsRewardedVideoReady(AdNetwork network) const {
    return network == AdNetwork::First ? firstRewardedLoaded : secondRewardedReady;
}

void AdsManager::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject);
}

Routine AdsManager::PlayRewardedVideo() {
    co_await WaitForSecondsRealtime{rewardedSeconds};
    OnRewardedVideoCompleted.Invoke();
}
