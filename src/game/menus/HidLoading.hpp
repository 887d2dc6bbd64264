#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

// Takes the loading overlay down after a scene change: once 2 s of real time after the
// scene starts, and every frame the overlay is up once 2 s of game time have passed since
// the previous take-down (that catches a loading sequence that put it up again).
class HidLoading : public Behaviour {
  public:
    Ref<GameObject> loading; // the overlay panel, found when the scene starts
    float lastTime = 0;      // game clock at the last per-frame take-down

    void Start() override;
    void Update() override;

  private:
    Routine HideLoading();
};
