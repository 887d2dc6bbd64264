#include "engine/core/World.hpp"
#include "kit/ads/AdPlaceholderFrames.hpp"
#include "kit/hud/KitUi.hpp"

namespace {
const Color Frame = Color::Hex(0xe8e2c8);
const Color Ink = Color::Hex(0x30302a);

GameObject* Placeholder(const char* name, Transform* parent, const UiPlace& place,
                        const char* caption, int fontSize) {
    Image* frame = KitUi::Panel(name, parent, place, Frame);
    KitUi::Label("Text", frame->transform, UiPlace::Stretch(), caption, fontSize, Ink);
    frame->gameObject->SetActive(false);
    return frame->gameObject;
}

Text* Card(GameObject* cover, Color color) {
    Image* card = KitUi::Panel("Card", cover->transform,
                               UiPlace::At({0.5f, 0.5f}, {0, 0}, {620, 380}), color);
    card->raycastTarget = false;
    return KitUi::Label("Text", card->transform, UiPlace::Stretch(), "", 30, Ink);
}
} // namespace

AdPlaceholderFrames* MakeAdPlaceholderFrames(Transform* parent) {
    DeferMoments scope;
    GameObject* canvas = KitUi::Canvas("AdPlaceholders", parent, 1000);
    auto* frames = canvas->AddComponent<AdPlaceholderFrames>();
    Transform* t = canvas->transform;
    frames->banner = Placeholder("AdBanner", t, UiPlace::At({0.5f, 0}, {0, 0}, {640, 64}),
                                 "AD PLACEHOLDER  -  banner", 22);
    frames->rectangle = Placeholder("AdRectangle", t, UiPlace::At({0, 0.5f}, {24, 0}, {300, 250}),
                                    "AD PLACEHOLDER\nrectangle", 24);

    // The interstitial covers and takes every click, as the real one would.
    Image* cover = KitUi::Panel("AdInterstitial", t, UiPlace::Stretch(), Color(0, 0, 0, 0.7f));
    frames->interstitialButton = cover->gameObject->AddComponent<Button>();
    frames->interstitialText = Card(cover->gameObject, Frame);
    frames->interstitial = cover->gameObject;
    cover->gameObject->SetActive(false);

    Image* rewardCover = KitUi::Panel("AdRewarded", t, UiPlace::Stretch(), Color(0, 0, 0, 0.7f));
    frames->rewardedText = Card(rewardCover->gameObject, Color::Hex(0xd8ecd0));
    frames->rewarded = rewardCover->gameObject;
    rewardCover->gameObject->SetActive(false);
    return frames;
}
