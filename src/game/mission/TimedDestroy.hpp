#pragma once
#include "engine/core/Behaviour.hpp"

// Removes its object after a while of scaled time; a pause holds it.
class TimedDestroy : public Behaviour {
  public:
    float duration = 5.0f;

    void Start() override;

  private:
    Routine DestroyLater();
};
