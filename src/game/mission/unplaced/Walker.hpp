#pragma once
#include "engine/core/Behaviour.hpp"

// Drives its object from the "Vertical" (forward) and "Horizontal" (turn) axes.
class Walker : public Behaviour {
  public:
    float speed = 2.0f;           // units per second
    float rotationspeed = 100.0f; // degrees per second

    void Update() override;
};
