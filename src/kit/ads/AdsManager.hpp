#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "kit/ads/AdPlaceholderFrames.hpp"
#include "kit/ads/AdRequest.hpp"

#include <vector>

// Stands in for the two ad networks. A desktop has no ad network, so every request is
// recorded in order, noted in the log and answered "no fill": nothing covers the screen and
// no rewarded video plays. With placeholders on, local frames show the ads instead. Nothing
// blocks; callers go on at once. One persistent instance: a copy that a reloaded scene brings
// removes itself.
class AdsManager : public Behaviour {
  public:
    static inline Ref<AdsManager> Instance;
    // A rewarded video played to its end.
    static inline Event<> OnRewardedVideoCompleted;

    // The level the game is playing, written at level start and read by its analytics.
    int selectedLevel = 1;
    std::vector<AdRequest> requests;

    // What the placeholder networks report; tests switch them off.
    bool networkConnected = true;
    bool firstRewardedLoaded = true;
    bool secondRewardedReady = true;
    // Real seconds a placeholder rewarded video "plays".
    float rewardedSeconds = 2.0f;
    // Placeholder frames instead of "no fill", for tests and screenshots; read when the
    // manager wakes.
    static inline bool showPlaceholders = false;
    Ref<AdPlaceholderFrames> frames;

    void ShowBanner();
    void HideBanner();
    // True when the rectangle banner is on screen.
    bool ShowRectBanner();
    void HideRectBanner();
    // True when the interstitial covers the screen.
    bool ShowInterstitial(AdNetwork network);
    void ShowRewardedVideo(AdNetwork network);
    bool HasNetworkConnection() const { return networkConnected; }
    bool IsRewardedVideoReady(AdNetwork network) const;
    // Whether a request can put an ad on screen: never on a desktop, where each is "no fill".
    bool ShowsAds() const { return static_cast<bool>(frames); }
    // The seconds a loading cover holds for the ads: `seconds` while they can show, none
    // while every request goes unfilled, so the cover lasts only as long as the work.
    static float HoldFor(float seconds);

    void Awake() override;

  private:
    // Records the request; false when there is nothing to show it with.
    bool Answer(AdRequest request);
    Routine PlayRewardedVideo(AdNetwork network);
};
