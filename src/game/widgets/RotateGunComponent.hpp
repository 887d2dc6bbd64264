#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/EventData.hpp"

// The drag area over the shop's preview: a sideways drag turns the model on show.
class RotateGunComponent : public Behaviour, public IDragHandler {
  public:
    Ref<Transform> Gun; // set by the shop to the model on show

    // One degree per pixel about the model's own vertical axis; a drag to the right turns it
    // by a negative angle.
    void OnDrag(PointerEventData& eventData) override;
};
