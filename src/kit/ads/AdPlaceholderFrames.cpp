/*
 * Shows and hides the placeholder ad panels by switching their objects on and off; a panel that is
 * not set is skipped. The interstitial closes through its button, wired while this component is
 * enabled, or through the CloseLater coroutine. The rewarded card has no timer here and stays up
 * until HideRewarded.
 */
#include "kit/ads/AdPlaceholderFrames.hpp"

#include "engine/core/GameObject.hpp"

namespace {
const char* NetworkName(AdNetwork network) {
    return network == AdNetwork::First ? "network 1" : "network 2";
}
} // namespace

void AdPlaceholderFrames::SetBanner(bool shown) {
    if (banner) banner->SetActive(shown);
}

void AdPlaceholderFrames::SetRectangle(bool shown) {
    if (rectangle) rectangle->SetActive(shown);
}

void AdPlaceholderFrames::ShowInterstitial(AdNetwork network) {
    if (!interstitial) return;
    if (interstitialText)
        interstitialText->text = std::string("AD PLACEHOLDER\nInterstitial, ") +
                                 NetworkName(network) + "\n\n(closes by itself, or click)";
    interstitial->SetActive(true);
    // Each timer carries the number of its showing. With 2 seconds set and showings at 0 s and 1
    // s, the first timer wakes holding 1 while the counter is 2 and does nothing; the second
    // closes the card at 3 s.
    StartCoroutine(CloseLater(++showings));
}

void AdPlaceholderFrames::ShowRewarded(AdNetwork network, float seconds) {
    if (!rewarded) return;
    // Adding 0.5 before the cast rounds a positive length to the nearest second: 4.6 reads 5.
    if (rewardedText)
        rewardedText->text = std::string("AD PLACEHOLDER\nRewarded video, ") +
                             NetworkName(network) + "\n\n(plays for " +
                             std::to_string(static_cast<int>(seconds + 0.5f)) + " s)";
    rewarded->SetActive(true);
}

void AdPlaceholderFrames::HideRewarded() {
    if (rewarded) rewarded->SetActive(false);
}

// A click leaves the pending timer running; it later hides an already hidden card.
void AdPlaceholderFrames::CloseInterstitial() {
    if (interstitial) interstitial->SetActive(false);
}

void AdPlaceholderFrames::OnEnable() {
    if (interstitialButton)
        interstitialButton->onClick.AddListener(this, &AdPlaceholderFrames::CloseInterstitial);
}

void AdPlaceholderFrames::OnDisable() {
    if (interstitialButton)
        interstitialButton->onClick.RemoveListener(this, &AdPlaceholderFrames::CloseInterstitial);
}

Routine AdPlaceholderFrames::CloseLater(int showing) {
    co_await WaitForSecondsRealtime{interstitialSeconds};
    // A newer showing keeps its own full time.
    if (showing == showings) CloseInterstitial();
}
