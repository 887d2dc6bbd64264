#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

// A view into the scene. The enabled camera tagged "MainCamera" (or the first enabled
// one) is the main camera that the app draws from.
class Camera : public Behaviour {
  public:
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 200.0f;
    Color backgroundColor = Color::Hex(0x3a4a5c);
    // Draw order among several cameras; higher draws later (on top).
    float depth = 0;
    // Normalised part of the screen it draws to.
    Rect rect{0, 0, 1, 1};

    static Camera* main();
    static const std::vector<Camera*>& allCameras();
    float aspect() const;
    // The vertical field of view that shows horizontalDegrees across a view of this aspect.
    static float VerticalFieldOfView(float horizontalDegrees, float aspect);

    // Screen pixels (origin bottom-left, as the engine's UI uses) to and from the world.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};
