#pragma once
// A stand-in for a menu screen that a scene may lack (shop, talents, settings, ...): it is
// listed as a screen of any type and counts what the buttons ask of it.
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <optional>
#include <typeindex>

class ProbeScreen : public ScreenWidget {
  public:
    std::optional<std::type_index> listedAs;
    int shows = 0;
    int hides = 0;

    void Awake() override {
        if (listedAs) List(*listedAs, this);
    }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }

    // A probe in the active scene, listed as the screen T.
    template <class T> static ProbeScreen* Add() {
        DeferMoments scope;
        auto* probe = GameObject::Create("ScreenProbe")->AddComponent<ProbeScreen>();
        probe->listedAs = typeid(T);
        return probe;
    }
};
