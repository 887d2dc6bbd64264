#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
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
}

void Collider::OnDisable() {
    std::erase(LiveColliders(), this);
    TriggerTracker::Get().Forget(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform; t; t = t->parent())
        if (auto* body = t->gameObject->GetComponent<Rigidbody>();
            body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}
