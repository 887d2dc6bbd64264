#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

// Animated offsets authored in the scene, read by the kit's camera, sights and weapon logic.
class CamAndWeapAnims : public Behaviour {
  public:
    Vector3 camPosAnim;
    Vector3 camAngleAnim;
    Vector3 weapPosAnim;
    Vector3 weapAngleAnim;
};
