#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/analytics/AnalyticsEvent.hpp"

#include <string>

// The one way the game's screens and scene objects reach the ads manager and analytics.
// Ad requests are skipped when there is no ads manager.
class AdsCall : public Behaviour {
  public:
    static inline Ref<AdsCall> Instance;

    void Awake() override;

    void HandleBanner(bool isShow);
    void HandleRect(bool isShow);
    void ShowPrimaryInterstitial();
    void ShowSecondaryInterstitial();
    // The first network's video when it is loaded and the device is online, else the
    // second's when it is ready, else none. Nothing is granted for watching it.
    void HandleRewarded();

    void CustomEvent(const std::string& eventName);
    // Progression events of the level being played, named "Level" + its number in its episode.
    void StartEvent();
    void CompleteEvent();
    void FailEvent();
    static std::string ProgressionName();

    void MoreGames();
    void RateUs();
    void PrivacyPolicy();

  private:
    static void SendProgression(ProgressionStatus status);
};
