#pragma once
#include "engine/core/Behaviour.hpp"

// The player's input of this frame, read once at the start of its update so every other
// part of the player sees the same values. Mouse and touch-drag deltas arrive on
// "Mouse X"/"Mouse Y" and "Touch X"/"Touch Y" (touch in pixels), a gamepad's right stick as a
// tilt on "Pad X"/"Pad Y"; the scales turn them into look degrees before the look camera's
// sensitivity applies.
class InputControl : public Behaviour {
  public:
    static constexpr float DefaultMouseLookScale = 0.1f;
    // What the window puts on "Mouse X"/"Mouse Y" for one count of a real mouse: a desktop
    // mouse reports far more counts per turn than a finger drags pixels, and at the default
    // sensitivity this turns 0.07 degrees a count, where desktop shooters sit.
    static constexpr float MouseAxisPerCount = 7.0f / 30.0f;
    float mouseLookScale = DefaultMouseLookScale;
    float touchLookScale = 0.15f;
    // Degrees per second at full tilt.
    float padLookSpeed = 60.0f;

    float lookX = 0, lookY = 0;
    // This frame's look came from the mouse alone (no drag, no stick).
    bool mouseLook = false;
    float moveX = 0, moveY = 0;
    bool fireHold = false, firePress = false;
    bool aimHold = false;
    bool sprintHold = false;
    bool crouchHold = false;
    bool reloadPress = false;
    bool jumpPress = false;
    bool pausePress = false;
    bool healPress = false;
    // The weapon key pressed this frame, 0-based ("Weapon1" is 0), or -1. It names a weapon
    // slot unless the game maps the keys itself (ShooterHooks::weaponKey).
    int slotPress = -1;
    // +1 for the next weapon, -1 for the previous one, 0 for neither.
    int slotStep = 0;

    void Update() override;
};
