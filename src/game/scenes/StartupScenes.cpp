/*
 * Builds the two start-up scenes in code. Each hangs a StartupLoader on an object of its own
 * scene, and the loader's coroutine carries the game on: from the splash to the ads manager's
 * scene after SplashSeconds, and from there to the menu.
 */
#include "game/scenes/StartupScenes.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/scenes/StartupLoader.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "kit/ads/AdsManager.hpp"

namespace {
void LoadNextAfter(GameObject* host, int sceneIndex, float realSeconds) {
    auto* loader = host->AddComponent<StartupLoader>();
    // Both fields must be set before the loader's Start runs, as its coroutine reads realSeconds
    // straight away.
    loader->nextSceneIndex = sceneIndex;
    loader->realSeconds = realSeconds;
}
} // namespace

namespace StartupScenes {

void BuildSplash() {
    using namespace UiBuilder;
    namespace S = MenuStyle;
    Canvas* canvas = RootCanvas("SplashCanvas", 0);
    Image* background = Panel("SplashBackground", canvas->transform, Place::Fill(), Color::white());
    background->spritePath = "Menu/Background";
    Image* band =
        Panel("SplashBand", canvas->transform, Place::Centered({0, 40}, {0, 200}), S::Panel);
    // Stretching the anchors from 0 to 1 makes the band span the canvas, so its width of 0 adds
    // nothing.
    RectOf(band->gameObject)->anchorMin = {0, 0.5f};
    RectOf(band->gameObject)->anchorMax = {1, 0.5f};
    Label("SplashTitle", band->transform, Place::TopBand(120, 20), "TARNVALE", 96,
          TextAnchor::MiddleCenter, S::Accent)
        ->fontStyle = FontStyle::Bold;
    Label("SplashSubtitle", band->transform, Place::BottomBand(50, 16), "Hold the valley.",
          S::HeadingSize, TextAnchor::MiddleCenter, S::TextLight);
    LoadNextAfter(canvas->gameObject, BuildIndex::AdsManager, SplashSeconds);
}

void BuildAdsManager() {
    GameObject* ads = GameObject::Create("AdsManager");
    ads->AddComponent<AdsManager>();
    // A wait of 0 skips the timer, but the loader still holds until PlayerPrefs has loaded.
    LoadNextAfter(ads, BuildIndex::Menu, 0);
}

} // namespace StartupScenes
