#pragma once
#include "engine/core/Behaviour.hpp"
#include "game/mission/SmoothMouseLook.hpp"
#include "kit/hud/Crosshair.hpp"
#include "kit/shooter/Ironsights.hpp"

// Keeps the level's player in step with the player's options: inverted and raw look, the
// field of view and the crosshair. Read when the level starts and again whenever an option changes,
// so a change in the pause popup shows before the level runs on.
class OptionsFollower : public Behaviour {
  public:
    Ref<SmoothMouseLook> look;
    Ref<Ironsights> sights;
    Ref<Crosshair> crosshair;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Apply();
};
