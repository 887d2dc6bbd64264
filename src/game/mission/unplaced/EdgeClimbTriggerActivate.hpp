#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/physics/BoxCollider.hpp"

// On a trigger volume: whatever enters it switches the climbing trigger on for good.
class EdgeClimbTriggerActivate : public Behaviour {
  public:
    Ref<BoxCollider> triggerToActivate;

    void OnTriggerEnter(Collider* other) override;
};
