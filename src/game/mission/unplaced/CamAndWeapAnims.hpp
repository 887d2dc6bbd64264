#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

// Animated offsets for the view and the weapon in hand, for scenes to author. None does yet,
// and the kit's camera and weapons do not read them: they move by their own figures.
class CamAndWeapAnims : public Behaviour {
  public:
    Vector3 camPosAnim;
    Vector3 camAngleAnim;
    Vector3 weapPosAnim;
    Vector3 weapAngleAnim;
};
