#pragma once
// A stand-in for a menu screen (shop, talents, settings, ...): it takes the screen's Instance,
// as the one others reach, and counts what the buttons ask of it. None of the screen's own
// steps run.
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

struct ScreenCalls {
    int shows = 0;
    int hides = 0;
};

template <class T> class ScreenProbe final : public T, public ScreenCalls {
  public:
    void Awake() override { T::Instance = this; }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnDisable() override {}
    void Show() override { ++shows; }
    void Hide() override { ++hides; }

    // A probe in the active scene, in place of the scene's own screen T.
    static ScreenCalls* Add() {
        DeferMoments scope;
        return GameObject::Create("ScreenProbe")->AddComponent<ScreenProbe>();
    }
};
