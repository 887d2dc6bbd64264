/*
 * Runs the loading overlay from showing to fade-out. ShowLoading raises the panel and starts a
 * sequence that waits, tries an interstitial and then loads the named scene, if there is one. The
 * overlay comes down when the last sequence ends or, if it covers a scene change, when
 * SceneStarted is called. Sequences may overlap, so they are counted, and a numbered fade lets a
 * new showing cancel the one under way.
 */
#include "game/screens/SharedPanels/MyLoading.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "kit/ads/AdsManager.hpp"

void MyLoading::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
}

void MyLoading::Start() {
    FindPanel();
}

bool MyLoading::FindPanel() {
    // Start and ShowLoading both call this, so a showing that comes before Start still finds its
    // panel.
    if (loadingPanel) return true;
    if (transform->childCount() == 0) {
        Debug::LogError("MyLoading '" + gameObject->name +
                        "' has no overlay panel as its first child");
        return false;
    }
    loadingPanel = transform->GetChild(0)->gameObject;
    loadingPanelImg = loadingPanel->GetComponent<Image>();
    return true;
}

void MyLoading::ShowLoading(const std::string& sceneName, bool shouldHandleBanner,
                            bool shouldHandleLoadingPanel) {
    if (!FindPanel()) return;
    if (shouldHandleBanner) IfPresent(&AdsManager::ShowBanner);
    // Must come before the panel is shown again, or it would stay half transparent and let taps
    // through.
    StopFade();
    loadingPanel->SetActive(true);
    // Without pictures the overlay is a plain panel.
    if (!loadingSprites.empty()) {
        // Steps before it picks: with three pictures and a counter of 0 the showings use 1, 2, 0.
        // With one picture the counter goes to 1 and wraps back to 0.
        ++loadingPanelSpriteCounter;
        if (loadingPanelSpriteCounter >= static_cast<int>(loadingSprites.size()))
            loadingPanelSpriteCounter = 0;
        if (loadingPanelImg)
            loadingPanelImg->spritePath =
                loadingSprites[static_cast<std::size_t>(loadingPanelSpriteCounter)];
    }
    if (shouldHandleLoadingPanel) awaitingScene = true;
    ++runningSequences;
    StartCoroutine(HideLoading(sceneName, shouldHandleBanner));
}

void MyLoading::SceneStarted() {
    if (!awaitingScene) return;
    awaitingScene = false;
    TakeDown();
}

// The name is taken by value because the coroutine outlives the caller's string.
Routine MyLoading::HideLoading(std::string sceneName, bool shouldHandleBanner) {
    co_await WaitForSecondsRealtime{AdsManager::HoldFor(0.2f)};
    const bool covered = IfPresent(&AdsManager::ShowInterstitial, AdNetwork::First);
    if (covered) co_await WaitForSecondsRealtime{Application::isEditor ? 1.0f : 3.0f};
    if (shouldHandleBanner) IfPresent(&AdsManager::HideBanner);
    // With two sequences running, the first to end leaves 1 and the overlay stays; the second
    // reaches 0.
    --runningSequences;
    // The last sequence to end takes the overlay down, unless the change it covers is to come.
    if (runningSequences == 0 && !awaitingScene) TakeDown();
    if (!sceneName.empty()) SceneManager::LoadSceneAsync(sceneName);
}

void MyLoading::TakeDown() {
    // A second call during a fade would record the faded alphas and disabled taps as the values to
    // restore.
    if (!loadingPanel || !loadingPanel->activeSelf() || fading) return;
    fading = true;
    shown.clear();
    for (Graphic* graphic : loadingPanel->GetComponentsInChildren<Graphic>(true)) {
        shown.push_back({graphic, graphic->color.a, graphic->raycastTarget});
        graphic->raycastTarget = false;
    }
    StartCoroutine(FadeOut(++fadeRun));
}

void MyLoading::StopFade() {
    if (!fading) return;
    fading = false;
    // The suspended FadeOut sees a number other than its own when it resumes, and quits.
    ++fadeRun;
    Restore();
}

void MyLoading::Restore() {
    for (const Shown& was : shown)
        if (was.graphic) {
            was.graphic->color.a = was.alpha;
            was.graphic->raycastTarget = was.raycastTarget;
        }
    shown.clear();
}

Routine MyLoading::FadeOut(int run) {
    const float start = Time::unscaledTime;
    // Unscaled time keeps the fade going while the game is paused. After 0.05 s of the 0.2 s, left
    // is 0.75, so a graphic of alpha 0.6 is drawn at 0.45.
    for (float left = 1; left > 0; left = 1 - (Time::unscaledTime - start) / FadeSeconds) {
        for (const Shown& was : shown)
            if (was.graphic) was.graphic->color.a = was.alpha * left;
        co_await NextFrame{};
        if (run != fadeRun) co_return; // shown again meanwhile
    }
    // The graphics get their own alpha and taps back before the panel is hidden, ready for the
    // next showing.
    Restore();
    fading = false;
    if (loadingPanel) loadingPanel->SetActive(false);
}
