#pragma once
// A stand-in for a menu screen that a scene may lack (shop, talents, settings, ...): it is
// listed under any screen name and counts what the buttons ask of it.
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/menus/ScreenWidget.hpp"

#include <string>

class ProbeScreen : public ScreenWidget {
  public:
    std::string listedAs;
    int shows = 0;
    int hides = 0;

    void Awake() override { RegisterFirst(self, this, listedAs); }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }

    // A probe in the active scene, listed under screenName.
    static ProbeScreen* Add(const std::string& screenName) {
        DeferMoments scope;
        auto* probe = GameObject::Create(screenName + "Probe")->AddComponent<ProbeScreen>();
        probe->listedAs = screenName;
        return probe;
    }

  private:
    Ref<ProbeScreen> self;
};
