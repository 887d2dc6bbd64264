#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/EnemyFigure.hpp"
#include "kit/shooter/FigurePose.hpp"

#include <optional>

// Moves an NPC's figure after what the NPC does: steps as far as its root moves, shoulders
// the rifle while it fights, gets down with it behind cover, kicks with each shot, flinches when
// hit (the head snaps back from a headshot). It only reads; the behaviour and the hit boxes never
// feel it. Scaled time: the figure stands still while the game is paused. A figure whose pose
// is as it was is left alone, and one far from the player and out of the fight is posed every
// few frames only: its shots leave from the rifle's muzzle, and it shoots only in a fight.
class EnemyAnimator : public Behaviour {
  public:
    Ref<EnemyAI> ai;
    Ref<CharacterDamage> damage;
    FigureJoints joints;
    Ref<PointLight> muzzleLight;
    float strideMetres = 1.4f;     // ground covered by a left and a right step
    float fullStrideSpeed = 2.2f;  // metres per second that take the full stride
    float aimPerSecond = 4.0f;     // how quickly the rifle comes up or goes down
    float crouchPerSecond = 10.0f; // how quickly it gets down behind cover and up again
    float farMetres = 20.0f;       // from the player: beyond, out of the fight, it is posed...
    int farPoseFrames = 4;         // ...every this many frames, while no kick or flinch plays

    float WalkAmount() const { return walkAmount; }
    float Aim() const { return aim; }

    void OnEnable() override;
    void Update() override;

  private:
    bool Fighting() const;
    // Whether the joints are turned this frame to `input`'s pose.
    bool PosesNow(const PoseInput& input) const;

    Vector3 lastPosition;
    float walkPhase = 0;
    float walkAmount = 0;
    float aim = 0;
    float crouch = 0;
    std::optional<FigurePose> applied; // the pose the joints were last turned to
    PoseInput appliedFor;              // and what it was worked out from
};
