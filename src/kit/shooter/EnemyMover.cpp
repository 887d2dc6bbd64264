#include "kit/shooter/EnemyMover.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"

#include <cmath>

namespace {
constexpr float ReplanSeconds = 1.0f;
constexpr float ReplanDistance = 1.0f; // the goal moved this far: a new path
constexpr float CornerReached = 0.35f;
constexpr float MostPush = 1.25f; // of its walking speed, the most the crowd's push moves it

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
} // namespace

bool EnemyMover::MoveTo(Transform& root, Collider* body, Vector3 goal, float stopDistance,
                        float speed, float dt) {
    const Vector3 feet = root.position();
    if (Vector3::Distance(Flat(goal), Flat(feet)) <= stopDistance) {
        KeepApart(root, body, speed, dt);
        return true;
    }
    if (path.empty() || Time::time >= replanAt ||
        Vector3::Distance(Flat(goal), Flat(pathGoal)) > ReplanDistance) {
        const NavigationGrid& grid = ArenaNavigation::Grid();
        path = grid.IsEmpty() ? std::vector<Vector3>{goal} : grid.FindPath(feet, goal);
        next = 0;
        pathGoal = goal;
        replanAt = Time::time + ReplanSeconds;
    }
    while (next + 1 < path.size() &&
           Vector3::Distance(Flat(path[next]), Flat(feet)) < CornerReached)
        ++next;
    // No way there: it holds its ground rather than walk into a wall.
    if (next >= path.size()) {
        KeepApart(root, body, speed, dt);
        return false;
    }
    const Vector3 to = Flat(path[next] - feet);
    const float distance = to.magnitude();
    const bool last = next + 1 == path.size();
    const float room = last ? distance - stopDistance : distance;
    heading = distance > 1e-4f ? to / distance : Vector3::zero();
    Vector3 wish = heading * std::min(speed, room / std::max(dt, 1e-4f));
    wish += Crowd::Get().PushAway(root, SeparationRadius) * speed;
    if (wish.magnitude() > speed * MostPush) wish = wish.normalized() * speed * MostPush;
    Step(root, body, wish * dt);
    return false;
}

void EnemyMover::KeepApart(Transform& root, Collider* body, float speed, float dt) {
    heading = Vector3::zero();
    Vector3 push = Crowd::Get().PushAway(root, SeparationRadius);
    if (push.sqrMagnitude() <= 1e-6f) return;
    if (push.magnitude() > MostPush) push = push.normalized() * MostPush;
    Step(root, body, push * speed * dt);
}

void EnemyMover::Step(Transform& root, Collider* body, Vector3 motion) {
    if (body)
        // The crowd keeps the walkers off one another and off the player: only the arena
        // stops a step.
        Physics::MoveAndSlide(body, motion, false);
    else
        root.SetPosition(root.position() + motion);
}
