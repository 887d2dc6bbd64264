#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/ScrollRect.hpp"

// Shows `hint` while a sideways list runs on past the right edge of its view, so the player
// knows there is more to scroll to; hides it once the list's end is in view.
class ScrollHint : public Behaviour {
  public:
    Ref<ScrollRect> scroll;
    Ref<GameObject> hint;

    void LateUpdate() override;
};
