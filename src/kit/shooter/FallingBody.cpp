/*
 * Plays a body's fall and fade from one clock, age, which Update advances by unscaled time. Start
 * records each part's alpha and the shadow's strength, Pose sets the joints from how far the fall
 * has come, and Fade scales the recorded values, so Start has to run before the first Update.
 */
#include "kit/shooter/FallingBody.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <cmath>

namespace {
constexpr float LyingAngle = 88.0f;
// How far the figure rises as it lies down, so its back rests on the ground and not in it.
constexpr float LyingLift = 0.13f;
constexpr float BounceSeconds = 0.25f;
} // namespace

float FallingBody::Opacity() const {
    // With the default times this is 1 up to age 3.8, 0.5 at 4.4 and 0 from 5 on.
    return Mathf::Clamp01((fadeEnd - age) / std::max(0.01f, fadeSeconds));
}

void FallingBody::Start() {
    for (BoxRenderer* part : gameObject->GetComponentsInChildren<BoxRenderer>(true))
        parts.emplace_back(part, part->color.a);
    if (shadow) shadowStrength = shadow->strength;
    Pose(0);
}

void FallingBody::Update() {
    // Taken before the clock moves on, so BodyFell is raised only in the frame that crosses
    // fallSeconds.
    const bool falling = age < fallSeconds;
    age += Time::unscaledDeltaTime;
    if (falling && age >= fallSeconds) ShooterEvents::BodyFell.Invoke(transform->position());
    Pose(Mathf::Clamp01(age / std::max(0.01f, fallSeconds)));
    Fade(Opacity());
}

void FallingBody::Pose(float t) {
    // Slow to start and quicker as it goes, as a fall is; then a small rebound off the ground.
    float angle = LyingAngle * t * t;
    const float landed = age - fallSeconds;
    // Halfway through the bounce the sine is 1 and the angle dips from 88 to 82 degrees, then it
    // returns to 88.
    if (landed > 0 && landed < BounceSeconds)
        angle -= 6 * std::sin(landed / BounceSeconds * Mathf::PI);
    if (figure) {
        figure->localRotation = Quaternion::Euler(-angle, 0, 0);
        figure->localPosition = {0, LyingLift * t, 0};
    }
    // Zero at both ends and 1 at half time, so knees and hips bend and straighten again, while the
    // joints scaled by t stay turned.
    const float buckle = std::sin(t * Mathf::PI);
    auto turn = [](const Ref<Transform>& joint, Vector3 euler) {
        if (joint) joint->localRotation = Quaternion::Euler(euler);
    };
    turn(joints.leftKnee, {40 * buckle, 0, 0});
    turn(joints.rightKnee, {30 * buckle, 0, 0});
    turn(joints.leftHip, {-25 * buckle, 0, 0});
    turn(joints.rightHip, {-10 * buckle, 0, 0});
    turn(joints.spine, {-12 * t, 0, 0});
    turn(joints.neck, {-25 * t, 0, 10 * t});
    turn(joints.leftShoulder, {-150 * t, 0, -20 * t});
    turn(joints.rightShoulder, {-120 * t, 0, 25 * t});
    turn(joints.leftElbow, {-20 * t, 0, 0});
    turn(joints.rightElbow, {-35 * t, 0, 0});
    turn(joints.rifle, {-50 * t, 30 * t, 0});
}

void FallingBody::Fade(float opacity) {
    // Scales the alpha recorded at the start; scaling the current one would compound with every
    // frame.
    for (auto& [part, alpha] : parts)
        if (part) part->color = part->color.WithAlpha(alpha * opacity);
    if (shadow) shadow->strength = shadowStrength * opacity;
}
