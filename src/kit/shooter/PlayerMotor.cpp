#include "kit/shooter/PlayerMotor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/ShooterHooks.hpp"

void PlayerMotor::Start() {
    if (!input) input = GetComponent<InputControl>();
    if (!player) player = GetComponent<FPSPlayer>();
    if (!body) body = GetComponent<Collider>();
    if (ShooterHooks::talents) walkSpeed *= ShooterHooks::talents().MoveSpeedScale();
}

void PlayerMotor::Update() {
    const float dt = Time::deltaTime;
    if (!input || !body || dt <= 0.0f || (player && player->IsDead())) {
        speed = 0;
        return;
    }
    const Transform* heading = view ? view.get() : transform;
    Vector3 forward = Vector3::ProjectOnPlane(heading->forward(), Vector3::up()).normalized();
    Vector3 right = Vector3::ProjectOnPlane(heading->right(), Vector3::up()).normalized();
    Vector3 wish = forward * input->moveY + right * input->moveX;
    if (wish.sqrMagnitude() > 1.0f) wish = wish.normalized();
    const float pace = input->aimHold ? walkSpeed * aimSpeedFactor : walkSpeed;

    if (grounded && input->jumpPress) verticalSpeed = jumpSpeed;
    verticalSpeed -= gravity * dt;
    const MoveResult moved = Physics::MoveAndSlide(
        body.get(), wish * (pace * dt) + Vector3::up() * (verticalSpeed * dt));
    grounded = moved.grounded;
    if (grounded && verticalSpeed < 0) verticalSpeed = 0;
    // A ceiling stops the rise.
    if (!grounded && verticalSpeed > 0 && moved.motion.y < verticalSpeed * dt * 0.5f)
        verticalSpeed = 0;
    speed = Vector3(moved.motion.x, 0, moved.motion.z).magnitude() / dt;
}
