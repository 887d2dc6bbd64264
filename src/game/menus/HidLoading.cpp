/*
 * Clears a leftover loading overlay in a new scene. Start finds the panel and begins a one-time
 * delayed hide, while Update keeps watching for later showings; both hold back while the overlay
 * closes itself.
 */
#include "game/menus/HidLoading.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/menus/MyLoading.hpp"

namespace {
// An overlay that the menus put up and take down themselves is not the hider's to remove.
bool OverlayClosesItself() {
    return MyLoading::Instance && MyLoading::Instance->IsClosingItself();
}
} // namespace

void HidLoading::Start() {
    // A scale of 0 carried over from a paused scene would stop the game clock Update measures by.
    Time::timeScale = 1;
    GameObject* canvas = GameObject::Find(MyLoading::ObjectName);
    loading = canvas && canvas->transform->childCount() > 0
                  ? canvas->transform->GetChild(0)->gameObject
                  : nullptr;
    StartCoroutine(HideLoading());
}

void HidLoading::Update() {
    if (!loading || !loading->activeSelf() || OverlayClosesItself()) return;
    if (Time::time > lastTime + 2) {
        lastTime = Time::time;
        loading->SetActive(false);
    }
}

Routine HidLoading::HideLoading() {
    // Real time passes even when the game is paused; the panel is checked again afterwards because
    // it may have gone meanwhile.
    co_await WaitForSecondsRealtime{2};
    if (loading && !OverlayClosesItself()) loading->SetActive(false);
}
