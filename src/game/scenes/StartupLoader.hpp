#pragma once
#include "engine/core/Behaviour.hpp"

// Moves the start-up on to the next scene after a wait of real time.
class StartupLoader : public Behaviour {
  public:
    int nextSceneIndex = 0;
    float realSeconds = 0;

    void Start() override;

  private:
    Routine LoadNext();
};
