/*
 * Clears a leftover loading overlay after a scene starts. Start finds the panel and reports the
 * new scene to the overlay; a delayed coroutine and the per-frame check then hide the panel unless
 * the overlay is busy.
 */
#include "game/screens/SharedPanels/HidLoading.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"

namespace {
// While a loading sequence runs the overlay is its own to take down.
bool OverlayBusy() {
    return IfPresent(&MyLoading::IsBusy);
}
} // namespace

void HidLoading::Start() {
    // A time scale of 0 carried over from a paused scene would also stop the clock Update compares
    // with.
    Time::timeScale = 1;
    GameObject* canvas = GameObject::Find(MyLoading::ObjectName);
    loading = canvas && canvas->transform->childCount() > 0
                  ? canvas->transform->GetChild(0)->gameObject
                  : nullptr;
    IfPresent(&MyLoading::SceneStarted);
    StartCoroutine(HideLoading());
}

void HidLoading::Update() {
    if (!loading || !loading->activeSelf() || OverlayBusy()) return;
    if (Time::time > lastTime + 2) {
        lastTime = Time::time;
        loading->SetActive(false);
    }
}

Routine HidLoading::HideLoading() {
    co_await WaitForSecondsRealtime{2};
    // Checked again after the wait, since a sequence may have begun meanwhile.
    if (loading && !OverlayBusy()) loading->SetActive(false);
}
