#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

#include <string>
#include <vector>

// The full-screen loading overlay, on the object named "LoadingCanvas". It survives scene
// loads, shows the next picture on every showing and runs the loading sequence (an
// interstitial, then the overlay comes down or stays up for the next scene's hider).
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
    // shouldHandleLoadingPanel true leaves the overlay up for the next scene to take down.
    void ShowLoading(const std::string& sceneName, bool shouldHandleBanner,
                     bool shouldHandleLoadingPanel);

    // A sequence is running that takes the overlay down by itself (the menus' own showings):
    // the scene's hider leaves the overlay to it.
    bool IsClosingItself() const { return selfClosingSequences > 0; }

  private:
    int selfClosingSequences = 0;
    Routine HideLoading(std::string sceneName, bool shouldHandleBanner,
                        bool shouldHandleLoadingPanel);
    bool FindPanel();
};
