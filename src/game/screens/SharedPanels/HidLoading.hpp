#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

// Tells the loading overlay that the new scene has started (an overlay that covered the
// change comes down then), and takes down an overlay left up by nobody's sequence: once 2 s
// of real time after the scene starts, and every frame it is up once 2 s of game time have
// passed since the previous take-down. While a loading sequence runs it leaves the overlay be.
class HidLoading : public Behaviour {
  public:
    Ref<GameObject> loading; // the overlay panel, found when the scene starts
    float lastTime = 0;      // game clock at the last per-frame take-down

    void Start() override;
    void Update() override;

  private:
    Routine HideLoading();
};
