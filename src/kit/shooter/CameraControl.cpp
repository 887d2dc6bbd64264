/*
 * Sways the camera around the local position it had at Start, easing towards the offset and back
 * to rest.
 */
#include "kit/shooter/CameraControl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

#include <cmath>

void CameraControl::Start() {
    restPosition = transform->localPosition;
    if (!motor && playerObj) motor = playerObj->GetComponent<PlayerMotor>();
}

void CameraControl::Update() {
    const bool walking = motor && motor->IsGrounded() && motor->Speed() > 0.5f;
    // Phase follows distance, not time: at 1.6 steps per unit, one unit adds 1.6 pi, which is 1.6
    // vertical bobs.
    if (walking)
        phase += motor->Speed() * bobStepsPerUnit * Time::deltaTime * Mathf::PI;
    else
        phase = 0;
    const float amount = walking ? bobHeight : 0.0f;
    const Vector3 target =
        restPosition + Vector3{std::cos(phase) * amount * 0.5f, std::sin(phase * 2) * amount, 0};
    transform->localPosition =
        Vector3::Lerp(transform->localPosition, target, std::min(1.0f, 10.0f * Time::deltaTime));
}
