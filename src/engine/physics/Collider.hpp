#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/physics/OrientedBox.hpp"

#include <vector>

class Rigidbody;

// A volume in the world: solid (blocks movement and rays) or a trigger (reports who enters
// and leaves through OnTriggerEnter / OnTriggerExit on the components of both objects).
// Only enabled colliders on active objects take part.
class Collider : public Behaviour {
  public:
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual OrientedBox WorldBox() const = 0;
    Bounds bounds() const { return WorldBox().bounds(); }
    // The body this collider moves with: on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    Vector3 ClosestPoint(Vector3 position) const { return WorldBox().ClosestPoint(position); }

    // Every live collider, for the physics queries.
    static const std::vector<Collider*>& All();
};
