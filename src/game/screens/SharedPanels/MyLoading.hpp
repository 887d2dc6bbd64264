#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

#include <string>
#include <vector>

// The full-screen loading overlay, on the object named "LoadingCanvas". It survives scene
// loads, shows the next picture on every showing and runs the loading sequence (an
// interstitial, then the overlay comes down). A showing that covers a scene change stays up
// until the new scene starts and comes down then, once: the sequence does not raise it again.
// While an ad can show, the sequence waits the time the interstitial needs; while every
// request goes unfilled it waits for nothing, so the overlay lasts only as long as the work.
// It comes down with a short fade.
class MyLoading : public Behaviour {
  public:
    static inline Ref<MyLoading> Instance;
    static constexpr const char* ObjectName = "LoadingCanvas";

    std::vector<std::string> loadingSprites; // picture paths, shown in turn
    Ref<GameObject> loadingPanel;            // the first child of "LoadingCanvas"
    Ref<Image> loadingPanelImg;
    int loadingPanelSpriteCounter = 0; // the picture shown last

    void Awake() override;
    void Start() override;

    // Callers check Instance first. A non-empty sceneName is loaded once the sequence ends;
    // shouldHandleLoadingPanel true means a scene change follows: the overlay stays up for it.
    void ShowLoading(const std::string& sceneName, bool shouldHandleBanner,
                     bool shouldHandleLoadingPanel);

    // A new scene has started (its hider says so): an overlay that covered the change comes
    // down.
    void SceneStarted();

    // A sequence runs, a scene change is under way or the overlay is fading: it is not a
    // hider's to take down.
    bool IsBusy() const { return runningSequences > 0 || awaitingScene || fading; }
    // Up and not yet on its way down.
    bool Covers() const { return loadingPanel && loadingPanel->activeSelf() && !fading; }

    // Real seconds the overlay takes to fade away.
    static constexpr float FadeSeconds = 0.2f;

  private:
    int runningSequences = 0;
    bool awaitingScene = false; // up over a scene change that has not started yet
    bool fading = false;
    int fadeRun = 0; // a new showing stops the fade under way
    // The panel's graphics as they are while the overlay is up; fading, they let taps through.
    struct Shown {
        Ref<Graphic> graphic;
        float alpha;
        bool raycastTarget;
    };
    std::vector<Shown> shown;
    Routine HideLoading(std::string sceneName, bool shouldHandleBanner);
    Routine FadeOut(int run);
    void Restore();
    void TakeDown();
    void StopFade();
    bool FindPanel();
};
