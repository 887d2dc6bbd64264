/*
 * Turns an NPC's state and root movement into a pose for its joints. Update eases walk, aim and
 * crouch toward their targets, gathers them with the time since the last shot and hit, and asks
 * PosesNow whether the joints need turning. The easing runs even when the pose is skipped, so a
 * far figure is up to date when next posed.
 */
#include "kit/shooter/EnemyAnimator.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/FigurePose.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr float LightSeconds = 0.06f;

float Toward(float value, float target, float maxStep) {
    return value + Mathf::Clamp(target - value, -maxStep, maxStep);
}
} // namespace

bool EnemyAnimator::Fighting() const {
    if (!ai) return false;
    switch (ai->CurrentState()) {
    case EnemyAI::State::Chase:
    case EnemyAI::State::Attack:
    case EnemyAI::State::Cover:
    case EnemyAI::State::Flank:
    case EnemyAI::State::Retreat:
        return true;
    case EnemyAI::State::Idle:
    case EnemyAI::State::Search:
        return false;
    }
    return false;
}

void EnemyAnimator::OnEnable() {
    // Ground covered while disabled must not count as one huge step, and forgetting the pose makes
    // the next Update set the joints afresh.
    lastPosition = transform->position();
    applied.reset();
}

void EnemyAnimator::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0) return;
    Vector3 moved = transform->position() - lastPosition;
    moved.y = 0;
    lastPosition = transform->position();
    const float distance = moved.magnitude();
    // A quarter of the stride, 0.35 m of 1.4, turns the phase by a quarter circle; fmod keeps it
    // within one.
    walkPhase = std::fmod(walkPhase + distance / strideMetres * 2 * Mathf::PI, 2 * Mathf::PI);
    walkAmount = Toward(walkAmount, Mathf::Clamp01(distance / dt / fullStrideSpeed), 6 * dt);

    aim = Toward(aim, Fighting() ? 1.0f : 0.0f, aimPerSecond * dt);
    // Quick, so the figure keeps up with the hit boxes, which drop at once.
    crouch = Toward(crouch, ai && ai->IsCrouching() ? 1.0f : 0.0f, crouchPerSecond * dt);

    PoseInput input;
    input.walkPhase = walkPhase;
    input.walkAmount = walkAmount;
    input.aim = aim;
    input.crouch = crouch;
    if (ai) input.sinceShot = Time::time - ai->LastShotTime();
    if (damage && damage->lastHitTime >= 0) {
        input.sinceHit = Time::time - damage->lastHitTime;
        input.hitInHead = damage->lastHitHeadshot;
    }
    if (muzzleLight) muzzleLight->SetEnabled(input.sinceShot < LightSeconds);
    if (!PosesNow(input)) return;
    const FigurePose pose = FigurePoses::At(input);
    FigurePoses::Apply(pose, joints, applied ? &*applied : nullptr);
    applied = pose;
    // What was last shown, not last worked out, is what the next frame is compared with.
    appliedFor = input;
}

bool EnemyAnimator::PosesNow(const PoseInput& input) const {
    if (!applied) return true;
    if (FigurePoses::SameSettledPose(input, appliedFor)) return false; // as it stands
    const FPSPlayer* player = FPSPlayer::Instance.get();
    if (Fighting() || !FigurePoses::Settled(input) || !player ||
        Vector3::Distance(transform->position(), player->transform->position()) <= farMetres)
        return true;
    // Far figures take their frames in turn, not all on one.
    const auto every = static_cast<std::uint64_t>(std::max(1, farPoseFrames));
    // The instance id shifts the turn: with 4 frames, ids 8 and 9 are posed on different ones.
    return (static_cast<std::uint64_t>(Time::frameCount) + GetInstanceID()) % every == 0;
}
