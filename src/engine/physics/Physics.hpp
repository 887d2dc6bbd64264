#pragma once
#include "engine/core/Math.hpp"

#include <optional>
#include <vector>

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Which colliders a query looks at.
struct QueryFilter {
    const Transform* ignore = nullptr; // this object and everything under it (e.g. the shooter)
    unsigned layerMask = ~0u;          // bit n set: objects on layer n count
    bool hitTriggers = false;          // rays; OverlapSphere always reports triggers too
    bool bodies = true;                // false: rays pass through whatever moves with a rigidbody
};

struct MoveResult {
    Vector3 motion;        // what was applied
    bool grounded = false; // stood on something on the way
    bool blocked = false;  // some of the motion was taken away by a solid box
};

class Physics {
  public:
    static inline Vector3 gravity{0, -9.81f, 0};

    // The nearest enabled solid collider along a ray (triggers ignored unless asked for).
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                        const QueryFilter& filter = {});
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             const QueryFilter& filter = {});
    // Every enabled collider (triggers included) touching a sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                const QueryFilter& filter = {});

    // Moves a collider's body (its rigidbody's object, else its own object) by delta, sliding
    // along solid boxes instead of passing into them. The moving box keeps upright,
    // axis-aligned extents, as a character's capsule would. Triggers on the way are reported
    // at the frame's physics step, even ones crossed within the one move.
    // Without `bodies` it passes through whatever moves with a rigidbody: walkers that keep
    // apart by steering need only the world's solid pieces, which also keeps a crowd cheap.
    static MoveResult MoveAndSlide(Collider* mover, Vector3 delta, bool bodies = true);
    static MoveResult MoveAndSlide(Rigidbody* body, Vector3 delta);

    // Runs body motion and trigger callbacks now; the engine does this every frame.
    static void Simulate();
};
