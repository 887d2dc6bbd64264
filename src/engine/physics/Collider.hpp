#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/physics/OrientedBox.hpp"

#include <cstdint>
#include <vector>

class Rigidbody;

// A volume in the world: solid (blocks movement and rays) or a trigger (reports who enters
// and leaves through OnTriggerEnter / OnTriggerExit on the components of both objects).
// Only enabled colliders on active objects take part.
class Collider : public Behaviour, private TransformWatcher {
  public:
    bool isTrigger = false;

    Collider() = default;
    // A copy comes in on its own when enabled; it takes none of the original's bookkeeping.
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;

    // Kept from one move of the transforms above it (or of its shape) to the next.
    const OrientedBox& WorldBox() const;
    const Bounds& bounds() const {
        WorldBox();
        return boxBounds;
    }
    // The body this collider moves with: on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    Vector3 ClosestPoint(Vector3 position) const { return WorldBox().ClosestPoint(position); }
    // The shape changed: the world box is worked out again when next asked for.
    void ShapeChanged();

    // Every live collider, for the physics queries, in the order they came in.
    static const std::vector<Collider*>& All();

  protected:
    virtual OrientedBox ComputeWorldBox() const = 0;

  private:
    friend class BroadPhase;
    // A move keeps the body: only a change of parent or of a body above can change it.
    void OnTransformMoved() override;

    mutable OrientedBox box;
    mutable Bounds boxBounds;
    mutable bool boxStale = true;
    mutable Rigidbody* body = nullptr;
    mutable bool bodyStale = true;         // a body above came or went
    mutable std::uint64_t bodyParents = 0; // Transform::ParentChanges() when it was found
    bool inWorld = false;                  // enabled: watched and in the broad phase

    // The broad phase's bookkeeping.
    std::uint64_t order = 0; // when it came in: queries answer in this order
    // Cells it sits in, or none (x1 < x0).
    int cellX0 = 0, cellZ0 = 0, cellX1 = -1, cellZ1 = -1;
    bool moving = false;     // moves with a body: sits in the grid of moving colliders
    bool everywhere = false; // too large for cells: every query looks at it
    bool queued = false;     // moved since the grid last placed it
    std::uint32_t visit = 0; // the last query that looked at it
};
