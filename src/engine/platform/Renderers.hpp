#pragma once
// What the app draws of the 3D world: boxes and camera-facing billboards. The engine only
// keeps the data; the window and the offscreen shot draw it from the main camera.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

#include <string>

// A solid box of `size` around `center`, in the object's local space (so the object's
// scale and rotation apply).
class BoxRenderer : public Behaviour {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    Color color = Color::white();
    // Floors, walls and cover are split into tiles so far-to-near drawing stays right.
    bool large = false;
};

// A flat picture that always faces the camera (muzzle flash, impact, pickups).
class BillboardRenderer : public Behaviour {
public:
    Vector3 center;
    Vector2 size = Vector2::one();
    Color color = Color::white();
    std::string spritePath; // under assets/, without ".png"; empty draws a plain quad
};
