#pragma once
#include "engine/core/Behaviour.hpp"

// A dead body: it lies there 5 s of real time, paused or not, then goes out of sight.
class DeadEnemy : public Behaviour {
  public:
    static constexpr float VisibleSeconds = 5.0f;

    void Start() override;

  private:
    Routine HideLater();
};
