/*
 * Builds the placeholder ads on a canvas of their own and hands their objects to an
 * AdPlaceholderFrames component, which shows and hides them. The banner and the rectangle are
 * plain captioned frames, while the interstitial and the rewarded video are full-screen covers
 * with a card in the middle. All four start hidden.
 */
#include "engine/core/World.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "kit/ads/AdPlaceholderFrames.hpp"

namespace {
const Color Frame = Color::Hex(0xe8e2c8);
const Color Ink = Color::Hex(0x30302a);
// Dims the game behind a full-screen ad.
const Color Cover = Color(0, 0, 0, 0.7f);

GameObject* Placeholder(const char* name, Transform* parent, const Place& place,
                        const char* caption, int fontSize) {
    Image* frame = UiBuilder::Panel(name, parent, place, Frame);
    UiBuilder::Label("Text", frame->transform, Place::Fill(), caption, fontSize,
                     TextAnchor::MiddleCenter, Ink);
    frame->gameObject->SetActive(false);
    return frame->gameObject;
}

// Gives back the card's text, made empty, so that the component can write it for each showing.
Text* Card(GameObject* cover, Color color) {
    Image* card = UiBuilder::Panel("Card", cover->transform,
                                   Place::At({0.5f, 0.5f}, {0, 0}, {620, 380}), color);
    // The card lets clicks through to the cover behind it, so a click on the card counts as one on
    // the cover.
    card->raycastTarget = false;
    return UiBuilder::Label("Text", card->transform, Place::Fill(), "", 30,
                            TextAnchor::MiddleCenter, Ink);
}
} // namespace

AdPlaceholderFrames* MakeAdPlaceholderFrames(Transform* parent) {
    // Lives until the function returns, so it spans the adding of the component and the
    // assignments to its fields.
    DeferMoments scope;
    GameObject* canvas = UiBuilder::RootCanvas("AdPlaceholders", 1000, parent)->gameObject;
    auto* frames = canvas->AddComponent<AdPlaceholderFrames>();
    Transform* t = canvas->transform;
    // The banner sits at the middle of the bottom edge, the rectangle 24 in from the left edge at
    // half height.
    frames->banner = Placeholder("AdBanner", t, Place::At({0.5f, 0}, {0, 0}, {640, 64}),
                                 "AD PLACEHOLDER  -  banner", 22);
    frames->rectangle = Placeholder("AdRectangle", t, Place::At({0, 0.5f}, {24, 0}, {300, 250}),
                                    "AD PLACEHOLDER\nrectangle", 24);

    // The interstitial covers and takes every click, as the real one would.
    Image* cover = UiBuilder::Panel("AdInterstitial", t, Place::Fill(), Cover);
    // The button is on the cover itself, which makes the whole screen the place to click.
    frames->interstitialButton = cover->gameObject->AddComponent<Button>();
    frames->interstitialText = Card(cover->gameObject, Frame);
    frames->interstitial = cover->gameObject;
    cover->gameObject->SetActive(false);

    // This cover has no button, so a click does not end it; AdsManager hides it when its time is
    // up.
    Image* rewardCover = UiBuilder::Panel("AdRewarded", t, Place::Fill(), Cover);
    frames->rewardedText = Card(rewardCover->gameObject, Color::Hex(0xd8ecd0));
    frames->rewarded = rewardCover->gameObject;
    rewardCover->gameObject->SetActive(false);
    return frames;
}
