#pragma once
// Where an NPC figure's joints point at one moment: a pure function of what the NPC is doing,
// so an animator only measures and applies it.
#include "engine/core/Math.hpp"
#include "kit/shooter/EnemyFigure.hpp"

struct PoseInput {
    float walkPhase = 0;    // radians; one turn is a stride, left and right step
    float walkAmount = 0;   // 0 standing .. 1 full stride
    float aim = 0;          // 0 rifle lowered .. 1 shouldered and levelled
    float sinceShot = 1e3f; // seconds
    float sinceHit = 1e3f;  // seconds
    bool hitInHead = false;
    // 0 standing .. 1 down behind cover, the head as low as EnemyFigures::CrouchDrop
    float crouch = 0;
};

// Euler angles in degrees of each joint, and how far the hips sink.
struct FigurePose {
    Vector3 hips, spine, neck;
    Vector3 leftHip, rightHip, leftKnee, rightKnee;
    Vector3 leftShoulder, rightShoulder, leftElbow, rightElbow;
    Vector3 rifle;
    float hipsDrop = 0; // metres
    bool operator==(const FigurePose&) const = default;
};

namespace FigurePoses {
// How long a shot's kick and a hit's flinch last.
constexpr float KickSeconds = 0.12f;
constexpr float FlinchSeconds = 0.35f;

FigurePose At(const PoseInput& input);
// No kick nor flinch plays: the pose follows from the walk, the aim and the crouch alone.
bool Settled(const PoseInput& input);
// Whether the two give one pose, told without working either out: both settled, and the walk,
// the aim and the crouch alike.
bool SameSettledPose(const PoseInput& a, const PoseInput& b);
// Turns the joints to the pose; given the pose applied last to the same joints, only the
// joints whose angles changed (a figure standing still costs nothing).
void Apply(const FigurePose& pose, const FigureJoints& joints, const FigurePose* last = nullptr);
} // namespace FigurePoses
