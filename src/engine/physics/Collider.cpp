/*
 * Manages a collider's stay in the world and keeps its world box and body until something changes
 * them. OnEnable registers it with the live list, its transform and the broad phase, and OnDisable
 * undoes this. Changes only mark kept values stale and queue the collider; WorldBox and
 * attachedRigidbody do the work when next asked.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/TriggerTracker.hpp"

#include <algorithm>

namespace {
std::vector<Collider*>& LiveColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}
} // namespace

const std::vector<Collider*>& Collider::All() {
    return LiveColliders();
}

void Collider::OnEnable() {
    EnsurePhysicsStep();
    LiveColliders().push_back(this);
    transform->Watch(this);
    // Set before Add, which asks for the bounds and the body while placing the collider.
    inWorld = true;
    boxStale = bodyStale = true;
    BroadPhase::Get().Add(this);
}

void Collider::OnDisable() {
    std::erase(LiveColliders(), this);
    BroadPhase::Get().Remove(this);
    transform->Unwatch(this);
    inWorld = false;
    // Comes last because it may run exit callbacks, and by now queries no longer find this
    // collider.
    TriggerTracker::Get().Forget(this);
}

const OrientedBox& Collider::WorldBox() const {
    // Unwatched, a move could slip by: work it out every time.
    if (boxStale || !inWorld) {
        box = ComputeWorldBox();
        boxBounds = box.bounds();
        boxStale = !inWorld;
    }
    return box;
}

void Collider::ShapeChanged() {
    bodyStale = true;
    OnTransformMoved();
}

void Collider::OnTransformMoved() {
    boxStale = true;
    if (inWorld) BroadPhase::Get().Moved(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!bodyStale && inWorld && bodyParents == Transform::ParentChanges()) return body;
    bodyParents = Transform::ParentChanges();
    body = nullptr;
    // The nearest enabled body wins: a disabled one is passed over and the search goes on through
    // the parents.
    for (const Transform* t = transform; t && !body; t = t->parent())
        if (auto* found = t->gameObject->GetComponent<Rigidbody>();
            found && found->isActiveAndEnabled())
            body = found;
    bodyStale = !inWorld;
    return body;
}
