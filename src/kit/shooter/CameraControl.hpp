#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/shooter/PlayerMotor.hpp"

// On the main camera: names the player it belongs to, and bobs the view as the player walks.
class CameraControl : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<PlayerMotor> motor;
    float bobHeight = 0.035f;
    float bobStepsPerUnit = 1.6f;

    void Start() override;
    void Update() override;

  private:
    Vector3 restPosition;
    float phase = 0;
};
