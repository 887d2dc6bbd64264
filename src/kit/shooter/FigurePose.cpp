#include "kit/shooter/FigurePose.hpp"

#include <cmath>

namespace {
// 1 at the start of a reaction, easing to 0 at its end.
float Fading(float since, float seconds) {
    if (since < 0 || since >= seconds) return 0;
    const float left = 1 - since / seconds;
    return left * left;
}

Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Arms and rifle lowered, and shouldered: the aim blends between them.
struct Hold {
    Vector3 leftShoulder, rightShoulder, leftElbow, rightElbow, rifle;
};
// Negative x swings a limb forward; the elbows bend the forearm up toward the rifle.
constexpr Hold Lowered{{-38, 20, 0}, {-28, -8, 0}, {-52, 0, 0}, {-48, 0, 0}, {28, 0, 0}};
constexpr Hold Shouldered{{-78, 28, 0}, {-62, -12, 0}, {-22, 0, 0}, {-58, 0, 0}, {0, 0, 0}};

// Degrees and metres of the crouch behind cover; together they lower the head by
// EnemyFigures::CrouchDrop, as far as its head hit box goes.
constexpr float CrouchThigh = 80;
constexpr float CrouchKnee = 144;
constexpr float CrouchLean = 20;
constexpr float CrouchHipsDrop = 0.66f;
} // namespace

namespace FigurePoses {

FigurePose At(const PoseInput& in) {
    FigurePose pose;
    const float crouch = Mathf::Clamp01(in.crouch);
    // Down behind cover the legs fold instead of striding.
    const float stride = std::sin(in.walkPhase) * in.walkAmount * (1 - crouch);
    const float swing = 30 * stride;
    pose.leftHip = {-swing, 0, 0};
    pose.rightHip = {swing, 0, 0};
    // A knee bends while its leg swings through, behind the body.
    pose.leftKnee = {std::max(0.0f, std::sin(in.walkPhase - 1.2f)) * 45 * in.walkAmount, 0, 0};
    pose.rightKnee = {std::max(0.0f, -std::sin(in.walkPhase - 1.2f)) * 45 * in.walkAmount, 0, 0};
    pose.hipsDrop = 0.035f * std::abs(std::sin(in.walkPhase)) * in.walkAmount * (1 - crouch);
    pose.hips = {0, 6 * stride, 0};
    // Leaning into the walk.
    pose.spine = {5 * in.walkAmount * (1 - crouch), -6 * stride, 0};
    // Crouched: thighs forward, knees folded, a slight lean over the rifle. The lean costs the
    // head a few centimetres, so the hips sink by the rest of the drop.
    pose.leftHip.x -= CrouchThigh * crouch;
    pose.rightHip.x -= CrouchThigh * crouch;
    pose.leftKnee.x += CrouchKnee * crouch;
    pose.rightKnee.x += CrouchKnee * crouch;
    pose.spine.x += CrouchLean * crouch;
    pose.hipsDrop += CrouchHipsDrop * crouch;

    const float aim = Mathf::Clamp01(in.aim);
    pose.leftShoulder = Mix(Lowered.leftShoulder, Shouldered.leftShoulder, aim);
    pose.rightShoulder = Mix(Lowered.rightShoulder, Shouldered.rightShoulder, aim);
    pose.leftElbow = Mix(Lowered.leftElbow, Shouldered.leftElbow, aim);
    pose.rightElbow = Mix(Lowered.rightElbow, Shouldered.rightElbow, aim);
    pose.rifle = Mix(Lowered.rifle, Shouldered.rifle, aim);
    // Lowered, the arms swing a little with the stride.
    pose.leftShoulder.x += 8 * stride * (1 - aim);
    pose.rightShoulder.x -= 8 * stride * (1 - aim);

    // A shot kicks the rifle's muzzle up and the shoulders back.
    const float kick = Fading(in.sinceShot, KickSeconds);
    pose.rifle.x -= 9 * kick;
    pose.spine.x -= 3 * kick;

    // A hit throws the body back; one in the head snaps the head back and aside.
    const float flinch = Fading(in.sinceHit, FlinchSeconds);
    pose.spine.x -= (in.hitInHead ? 6 : 14) * flinch;
    pose.neck = in.hitInHead ? Vector3{-42 * flinch, 0, 14 * flinch} : Vector3{-8 * flinch, 0, 0};
    return pose;
}

bool Settled(const PoseInput& input) {
    return Fading(input.sinceShot, KickSeconds) == 0 && Fading(input.sinceHit, FlinchSeconds) == 0;
}

bool SameSettledPose(const PoseInput& a, const PoseInput& b) {
    return Settled(a) && Settled(b) && a.walkPhase == b.walkPhase && a.walkAmount == b.walkAmount &&
           a.aim == b.aim && a.crouch == b.crouch;
}

void Apply(const FigurePose& pose, const FigureJoints& j, const FigurePose* last) {
    auto turn = [&](const Ref<Transform>& joint, Vector3 FigurePose::*angles) {
        if (joint && (!last || last->*angles != pose.*angles))
            joint->localRotation = Quaternion::Euler(pose.*angles);
    };
    if (j.hips) {
        turn(j.hips, &FigurePose::hips);
        if (!last || last->hipsDrop != pose.hipsDrop)
            j.hips->localPosition = {0, EnemyFigures::HipHeight - pose.hipsDrop, 0};
    }
    turn(j.spine, &FigurePose::spine);
    turn(j.neck, &FigurePose::neck);
    turn(j.leftHip, &FigurePose::leftHip);
    turn(j.rightHip, &FigurePose::rightHip);
    turn(j.leftKnee, &FigurePose::leftKnee);
    turn(j.rightKnee, &FigurePose::rightKnee);
    turn(j.leftShoulder, &FigurePose::leftShoulder);
    turn(j.rightShoulder, &FigurePose::rightShoulder);
    turn(j.leftElbow, &FigurePose::leftElbow);
    turn(j.rightElbow, &FigurePose::rightElbow);
    turn(j.rifle, &FigurePose::rifle);
}

} // namespace FigurePoses
