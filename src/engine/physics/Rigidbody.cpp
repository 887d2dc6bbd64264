#include "engine/physics/Rigidbody.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

namespace {
std::vector<Rigidbody*>& LiveBodies() {
    static std::vector<Rigidbody*> bodies;
    return bodies;
}
} // namespace

const std::vector<Rigidbody*>& Rigidbody::All() {
    return LiveBodies();
}

void Rigidbody::OnEnable() {
    EnsurePhysicsStep();
    LiveBodies().push_back(this);
    ColliderBodiesChanged();
}

void Rigidbody::OnDisable() {
    std::erase(LiveBodies(), this);
    ColliderBodiesChanged();
}

// The colliders below now move with another body (or none): the broad phase sorts them anew.
void Rigidbody::ColliderBodiesChanged() {
    for (Collider* c : GetComponentsInChildren<Collider>())
        c->ShapeChanged();
}

MoveResult Rigidbody::Move(Vector3 delta) {
    for (Collider* c : GetComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->isTrigger && c->attachedRigidbody() == this)
            return Physics::MoveAndSlide(c, delta);
    transform->SetPosition(transform->position() + delta);
    return MoveResult{delta, false, false};
}

void Rigidbody::Integrate(float deltaTime) {
    if (isKinematic || deltaTime <= 0) return;
    if (useGravity) velocity += Physics::gravity * deltaTime;
    MoveResult result = Move(velocity * deltaTime);
    // What the boxes took away is gone from the velocity too: a body lands and stays.
    velocity = result.motion / deltaTime;
}
