/*
 * Turns each frame's input into one move: heading and pace give the horizontal step, verticalSpeed
 * the rise or fall, and both go to MoveAndSlide together. The motion that call reports then
 * decides ground state, footsteps, Speed() and the fall speed carried into the next frame. Start
 * has to run before that, since it records the standing view height crouches are measured from.
 */
#include "kit/shooter/PlayerMotor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include <algorithm>

namespace {
// Metres per step, and the speed of a fall (m/s) whose landing is heard.
constexpr float Stride = 2.0f, FallForStep = 3.0f;
} // namespace

PlayerMotor::PlayerMotor() : footsteps(Fighter::Player, Stride) {}

void PlayerMotor::Start() {
    if (!input) input = GetComponent<InputControl>();
    if (!player) player = GetComponent<FPSPlayer>();
    if (!body) body = GetComponent<Collider>();
    if (view) standingViewHeight = view->localPosition.y;
    // Scales walkSpeed itself, so every pace derived from it gains too: at 10 percent, 5.0 becomes
    // 5.5 and a sprint 8.8.
    if (ShooterHooks::talents) walkSpeed *= ShooterHooks::talents().MoveSpeedScale();
}

// Aiming comes first, so an aiming walker who also crouches moves at the aiming pace.
float PlayerMotor::Pace() const {
    if (input->aimHold) return walkSpeed * aimSpeedFactor;
    if (crouching) return walkSpeed * crouchSpeedFactor;
    if (sprinting) return walkSpeed * sprintSpeedFactor;
    return walkSpeed;
}

void PlayerMotor::SinkView(float dt) {
    // If the view were the player's own transform, sinking it would push the whole player into the
    // floor.
    if (!view || view.get() == transform) return;
    const float target = standingViewHeight - (crouching ? crouchDrop : 0.0f);
    Vector3 at = view->localPosition;
    const float step = crouchRate * dt;
    at.y = at.y < target ? std::min(target, at.y + step) : std::max(target, at.y - step);
    view->localPosition = at;
}

void PlayerMotor::Update() {
    const float dt = Time::deltaTime;
    if (!input || !body || dt <= 0.0f || (player && player->IsDead())) {
        speed = 0;
        sprinting = false;
        return;
    }
    const Transform* heading = view ? view.get() : transform;
    Vector3 forward = Vector3::ProjectOnPlane(heading->forward(), Vector3::up()).normalized();
    Vector3 right = Vector3::ProjectOnPlane(heading->right(), Vector3::up()).normalized();
    Vector3 wish = forward * input->moveY + right * input->moveX;
    // Only wishes longer than 1 are cut, so diagonals gain no speed while a half-pushed stick
    // still walks slowly.
    if (wish.sqrMagnitude() > 1.0f) wish = wish.normalized();
    crouching = input->crouchHold;
    sprinting = input->sprintHold && !crouching && !input->aimHold && input->moveY > 0;
    SinkView(dt);
    const float pace = Pace();

    if (grounded && input->jumpPress) verticalSpeed = jumpSpeed;
    verticalSpeed -= gravity * dt;
    const MoveResult moved = Physics::MoveAndSlide(
        body.get(), wish * (pace * dt) + Vector3::up() * (verticalSpeed * dt));
    // The landing test needs the fall speed, so it comes before verticalSpeed is zeroed below.
    const bool wasGrounded = grounded;
    grounded = moved.grounded;
    const float walked = Vector3(moved.motion.x, 0, moved.motion.z).magnitude();
    if (grounded && !wasGrounded && verticalSpeed < -FallForStep)
        footsteps.Land(transform->position());
    else if (grounded && !crouching)
        footsteps.Walk(transform->position(), walked);
    if (grounded && verticalSpeed < 0) verticalSpeed = 0;
    // A ceiling stops the rise.
    if (!grounded && verticalSpeed > 0 && moved.motion.y < verticalSpeed * dt * 0.5f)
        verticalSpeed = 0;
    speed = walked / dt;
}
