#pragma once
// An NPC's low-poly figure: hips, torso, head, arms and legs on joints, holding a rifle. It is
// only what is seen; the NPC's hit boxes are separate and do not move with the limbs.
#include "engine/core/GameObject.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/Prefabs.hpp"

// The joints an animator turns. Each turns the parts below it; at rest the figure stands
// straight, facing +z, its feet on the parent's y = 0.
struct FigureJoints {
    Ref<Transform> hips; // also raised and lowered with each step
    Ref<Transform> spine;
    Ref<Transform> neck;
    Ref<Transform> leftHip, rightHip;
    Ref<Transform> leftKnee, rightKnee;
    Ref<Transform> leftShoulder, rightShoulder;
    Ref<Transform> leftElbow, rightElbow;
    Ref<Transform> rifle; // held at the right shoulder
};

struct EnemyFigure {
    GameObject* root = nullptr; // "Figure"
    FigureJoints joints;
    BillboardRenderer* muzzleFlash = nullptr; // at the rifle's muzzle, hidden
    PointLight* muzzleLight = nullptr;        // beside it, off
};

namespace EnemyFigures {
constexpr float HipHeight = 0.92f;
// Its head hit box, where it looks and shoots from, stands this high over its feet.
constexpr float HeadHeight = 1.6f;
// Metres the head (and its hit box) comes down behind low cover.
constexpr float CrouchDrop = 0.7f;
EnemyFigure Build(const EnemyStyle& style, Transform* parent);
} // namespace EnemyFigures
