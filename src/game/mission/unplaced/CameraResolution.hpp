#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/ui/RawImage.hpp"

// Sizes a picture-in-picture camera to the widget that shows it, once per scene start.
class CameraResolution : public Behaviour {
  public:
    Ref<RawImage> rink;
    Ref<Camera> camera;

    void Start() override;
};
