#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

// Keeps a 3D stage framed in a widget's area at any window shape: the stage sits where the
// camera sees the area's centre, and the camera's view widens with the canvas, so what stands
// on the stage keeps its size next to the widgets.
class PreviewFraming : public Behaviour {
  public:
    Ref<RectTransform> area;
    Ref<Camera> camera;
    Ref<Transform> stage;
    // Optional: the widget the camera draws inside; without it the camera fills the screen.
    Ref<RectTransform> viewport;
    // How far in front of the camera the stage stands.
    float distance = 1.7f;
    // The camera's vertical field of view on the reference canvas.
    float referenceFieldOfView = 40;

    void Start() override;
    void LateUpdate() override;
};
