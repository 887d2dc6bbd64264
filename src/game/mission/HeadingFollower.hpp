#pragma once
#include "engine/core/Behaviour.hpp"

// Keeps its object level and turned to where `view` heads, so a map drawn around it turns
// with the player without tilting when the player looks up or down.
class HeadingFollower : public Behaviour {
  public:
    Ref<Transform> view;

    void LateUpdate() override;
};
