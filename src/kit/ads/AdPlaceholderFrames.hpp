#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "kit/ads/AdRequest.hpp"

// Local stand-ins for the ads, clearly marked as placeholders: a banner strip, a rectangle,
// an interstitial card that closes itself after a few seconds of real time or on a click,
// and a rewarded-video card.
class AdPlaceholderFrames : public Behaviour {
  public:
    Ref<GameObject> banner;
    Ref<GameObject> rectangle;
    Ref<GameObject> interstitial; // "AdInterstitial": covers the screen while it shows
    Ref<Text> interstitialText;
    Ref<Button> interstitialButton;
    Ref<GameObject> rewarded;
    Ref<Text> rewardedText;
    float interstitialSeconds = 2.0f;

    void SetBanner(bool shown);
    void SetRectangle(bool shown);
    void ShowInterstitial(AdNetwork network);
    void ShowRewarded(AdNetwork network, float seconds);
    void HideRewarded();
    void CloseInterstitial();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine CloseLater(int showing);
    int showings = 0;
};

// "AdPlaceholders": the frames on their own canvas, over everything else.
AdPlaceholderFrames* MakeAdPlaceholderFrames(Transform* parent);
