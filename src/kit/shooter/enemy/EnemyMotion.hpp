#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "kit/shooter/EnemyMover.hpp"

// How an enemy moves its body: walks it (the mover's path and keeping apart), turns it to face
// a point, and crouches, its head and body hit boxes lowered with it.
class EnemyMotion {
  public:
    // Takes the body as it stands: `root`, its solid `body` and its `eyes` (the head, or the
    // root itself when there is no separate head).
    void Fit(Transform* root, Collider* body, Transform* eyes);

    // True once within `stopDistance` of `goal`.
    bool MoveTo(Vector3 goal, float stopDistance, float speed, float dt);
    void KeepApart(float speed, float dt);
    // The way to the next corner, flat; zero when it stands.
    Vector3 Heading() const { return mover.Heading(); }
    // At most `degreesPerSecond` of turn a second.
    void TurnToward(Vector3 point, float degreesPerSecond, float dt);
    void Crouch(bool down);
    bool IsCrouching() const { return crouching; }
    // How high over its feet its eyes are while it stands.
    float StandingEyeHeight() const;

  private:
    EnemyMover mover;
    Ref<Transform> root;
    Ref<Collider> body;
    Ref<BoxCollider> bodyBox;
    Ref<Transform> eyes;
    Ref<BoxCollider> headBox;
    Vector3 headStanding;
    Vector3 bodyCentre, bodySize;
    bool crouching = false;
};
