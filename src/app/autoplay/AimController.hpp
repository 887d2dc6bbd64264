#pragma once
// Steers the view onto a point the way a hand on a mouse does: each frame it asks for a share
// of the angle still missing, less what the view is still turning by itself, and never more
// than a wrist's flick. Whatever turns the view (at once, or easing over several frames)
// then settles on the target instead of swinging past it.
#include "engine/core/Math.hpp"

#include <optional>

struct LookAngles {
    float yaw = 0;   // degrees; positive turns right
    float pitch = 0; // degrees; positive looks up
};

class AimController {
  public:
    // Share of the remaining error asked for in one frame.
    float gain = 0.2f;
    // Share of the view's own turn of the last frame taken back, so an easing view that is
    // still catching up is not pushed past the target.
    float damping = 0.8f;
    // The largest turn asked for in one frame, on each axis.
    float maxStepDegrees = 8.0f;

    // How far the view has to turn for `forward` to point along `direction`.
    static LookAngles ErrorBetween(Vector3 forward, Vector3 direction);

    // The turn to ask for this frame, from the error and the view's turn since last frame.
    LookAngles Step(LookAngles error, LookAngles turned) const;

    // This frame's look input ("Mouse X", "Mouse Y") for a view that turns degreesPerCount
    // degrees per unit of input. Called once a frame; it remembers the view's forward.
    Vector2 LookInput(Vector3 forward, Vector3 direction, float degreesPerCount);
    // The next call starts afresh (another view, or one not steered for a while).
    void Forget() { lastForward.reset(); }

  private:
    std::optional<Vector3> lastForward;
};
