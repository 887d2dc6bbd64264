#pragma once
// Steers the view onto a point the way a hand on a mouse does: each frame it asks for a share
// of the angle still missing, never more than a wrist's flick. Whatever turns the view (at
// once or eased over a few frames) then settles on the target instead of swinging past it.
#include "engine/core/Math.hpp"

struct LookAngles {
    float yaw = 0;   // degrees; positive turns right
    float pitch = 0; // degrees; positive looks up
};

class AimController {
  public:
    // Share of the remaining error asked for in one frame.
    float gain = 0.15f;
    // The largest turn asked for in one frame, on each axis.
    float maxStepDegrees = 8.0f;

    // How far the view has to turn for `forward` to point along `direction`.
    static LookAngles ErrorBetween(Vector3 forward, Vector3 direction);

    // The turn to ask for this frame.
    LookAngles Step(LookAngles error) const;

    // This frame's look input ("Mouse X", "Mouse Y") for a view that turns
    // degreesPerCount degrees per unit of input.
    Vector2 LookInput(Vector3 forward, Vector3 direction, float degreesPerCount) const;
};
