#include "kit/shooter/EnemyMover.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <cmath>

namespace {
constexpr float ReplanSeconds = 1.0f;
constexpr float ReplanDistance = 1.0f; // the goal moved this far: a new path
constexpr float CornerReached = 0.35f;
constexpr float MostPush = 1.25f; // of its walking speed, the most the crowd's push moves it
// A push this slight (another's room grazed: one other a metre off) leaves a standing walker
// where it is: a packed crowd comes to rest instead of fidgeting every frame.
constexpr float LeastPush = 0.1f;
constexpr float PlayerRoom = 0.6f; // from the player's middle: the two bodies' half widths
// Its last step ends on the stop distance, give or take a rounding: within this it is there.
constexpr float ArrivalSlack = 1e-3f;
} // namespace

bool EnemyMover::MoveTo(Transform& root, Collider* body, Vector3 goal, float stopDistance,
                        float speed, float dt) {
    const Vector3 feet = root.position();
    if (Vector3::Distance(Flat(goal), Flat(feet)) <= stopDistance + ArrivalSlack) {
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
    if (push.sqrMagnitude() <= LeastPush * LeastPush) return;
    if (push.magnitude() > MostPush) push = push.normalized() * MostPush;
    Step(root, body, push * speed * dt);
}

void EnemyMover::Step(Transform& root, Collider* body, Vector3 motion) {
    // Others give way to the crowd's push, but the player is never walked into.
    if (const FPSPlayer* player = FPSPlayer::Instance.get()) {
        const Vector3 from = Flat(root.position() + motion - player->transform->position());
        const float d = from.magnitude();
        if (d < PlayerRoom && d > 1e-4f) motion += from / d * (PlayerRoom - d);
    }
    const Vector3 before = root.position();
    if (body)
        // Only the arena stops a step: the walkers pass through one another's boxes, which
        // keeps a big crowd cheap.
        Physics::MoveAndSlide(body, motion, false);
    else
        root.SetPosition(root.position() + motion);
    footsteps.Walk(root.position(), Vector3::Distance(Flat(before), Flat(root.position())));
}
