/*
 * Passes each ad request through Answer, which records it and says whether there are frames to
 * show it with. With frames the request goes on to them; without, it is logged and ends there. A
 * rewarded video runs as a coroutine that announces its completion at the end, so a refused one
 * announces nothing.
 */
#include "kit/ads/AdsManager.hpp"

#include "engine/core/Persistent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"

#include <string>

bool AdsManager::Answer(AdRequest request) {
    // Recorded before the check, so the list holds refused requests too.
    requests.push_back(request);
    if (frames) return true;
    const bool hide = request == AdRequest::HideBanner || request == AdRequest::HideRectBanner;
    Debug::Log(std::string("Ads: ") + ToString(request) + (hide ? ": nothing shown" : ": no fill"));
    return false;
}

void AdsManager::ShowBanner() {
    if (Answer(AdRequest::ShowBanner)) frames->SetBanner(true);
}

void AdsManager::HideBanner() {
    if (Answer(AdRequest::HideBanner)) frames->SetBanner(false);
}

bool AdsManager::ShowRectBanner() {
    if (!Answer(AdRequest::ShowRectBanner)) return false;
    frames->SetRectangle(true);
    return true;
}

void AdsManager::HideRectBanner() {
    if (Answer(AdRequest::HideRectBanner)) frames->SetRectangle(false);
}

bool AdsManager::ShowInterstitial(AdNetwork network) {
    if (!Answer(network == AdNetwork::First ? AdRequest::ShowInterstitialFirst
                                            : AdRequest::ShowInterstitialSecond))
        return false;
    frames->ShowInterstitial(network);
    return true;
}

void AdsManager::ShowRewardedVideo(AdNetwork network) {
    if (Answer(network == AdNetwork::First ? AdRequest::ShowRewardedFirst
                                           : AdRequest::ShowRewardedSecond))
        StartCoroutine(PlayRewardedVideo(network));
}

bool AdsManager::IsRewardedVideoReady(AdNetwork network) const {
    return network == AdNetwork::First ? firstRewardedLoaded : secondRewardedReady;
}

// Static, so a loading cover can ask before any manager exists and gets 0. With frames present
// HoldFor(3) gives 3, without them 0.
float AdsManager::HoldFor(float seconds) {
    return Instance && Instance->ShowsAds() ? seconds : 0.0f;
}

void AdsManager::Awake() {
    // A second manager leaves here, before it could build another set of frames.
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    if (!frames && showPlaceholders) frames = MakeAdPlaceholderFrames(transform);
}

Routine AdsManager::PlayRewardedVideo(AdNetwork network) {
    frames->ShowRewarded(network, rewardedSeconds);
    // Waits in real time, so the video also ends while the game's time is stopped.
    co_await WaitForSecondsRealtime{rewardedSeconds};
    // The frames may have been destroyed during the wait, so they are checked again; the
    // completion is announced either way.
    if (frames) frames->HideRewarded();
    OnRewardedVideoCompleted.Invoke();
}
