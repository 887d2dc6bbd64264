#pragma once
#include "engine/core/Math.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <vector>

class Collider;
class Transform;

// Walks an enemy along the arena's grid: a path around walls and cover, pulled tight, taken
// up again when the goal moves or a while has passed; and kept apart from the other walkers of
// the crowd by a push away from any nearer than SeparationRadius, so two never share a spot.
class EnemyMover {
  public:
    static constexpr float SeparationRadius = 1.1f;

    // Moves `root` (by its solid `body`) toward `goal`, stopping within `stopDistance`. True
    // once it is there.
    bool MoveTo(Transform& root, Collider* body, Vector3 goal, float stopDistance, float speed,
                float dt);
    // Only the push away from the others, while it stands; one too slight to matter leaves it
    // where it is.
    void KeepApart(Transform& root, Collider* body, float speed, float dt);
    // The way to the next corner, flat; zero when it stands.
    Vector3 Heading() const { return heading; }
    void Forget() { path.clear(); }

  private:
    void Step(Transform& root, Collider* body, Vector3 motion);

    std::vector<Vector3> path;
    std::size_t next = 0;
    Vector3 pathGoal;
    float replanAt = 0;
    Vector3 heading;
    Footsteps footsteps{Fighter::Enemy, 1.3f};
};
