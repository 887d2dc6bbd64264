/*
 * Runs rays, sphere overlaps and sliding moves against the colliders that the broad phase hands
 * over, and steps the bodies once a frame. A move builds a Mover around an upright copy of the
 * collider's box, gathers what is near, steps out of overlaps, then slides. Only the copy shifts
 * along the way; the body's transform is set once, at the end, from the summed motion. Triggers
 * met on the way are noted with TriggerTracker, whose Step runs after all bodies have moved.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/TriggerTracker.hpp"

#include <cmath>

namespace {
constexpr float kSkin = 1e-3f;         // gap kept to solid boxes, so the next move starts apart
constexpr float kGroundNormalY = 0.7f; // surfaces flatter than about 45 degrees hold a body up
// Limits both the passes that step out of overlaps and the surfaces one move can slide along, so a
// tight corner cannot keep the loops going.
constexpr int kSlideSteps = 4;

bool Passes(const Collider* c, const QueryFilter& filter) {
    if (filter.ignore && c->transform->IsChildOf(filter.ignore)) return false;
    const int layer = c->gameObject->layer;
    // A layer outside 0 to 31 has no bit in the mask and passes; shifting by it would be
    // undefined.
    return layer < 0 || layer > 31 || ((filter.layerMask >> layer) & 1u) != 0;
}

// The mover's box without its rotation: turning on the spot must never push it into a wall.
OrientedBox UprightBox(const Collider* mover) {
    OrientedBox box = mover->WorldBox();
    box.axes = {Vector3::right(), Vector3::up(), Vector3::forward()};
    return box;
}

Bounds Widened(Bounds b, float margin) {
    b.extents += Vector3::one() * margin;
    return b;
}

// The bounds of the box over the whole motion, a cheap first test before the exact sweep.
Bounds Swept(const OrientedBox& box, Vector3 motion) {
    Bounds start = box.bounds();
    Vector3 lo = start.min(), hi = start.max();
    Vector3 lo2 = lo + motion, hi2 = hi + motion;
    Vector3 mn(std::min(lo.x, lo2.x), std::min(lo.y, lo2.y), std::min(lo.z, lo2.z));
    Vector3 mx(std::max(hi.x, hi2.x), std::max(hi.y, hi2.y), std::max(hi.z, hi2.z));
    return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

struct Mover {
    Collider* collider;
    const Transform* body; // everything under it moves along and is never an obstacle
    OrientedBox box;
    MoveResult result;
    bool bodies; // else it passes through every moving collider, triggers included
    // What the whole move may touch: asked of the broad phase once, not at every step.
    std::vector<Collider*> near;

    // However it slides, the move goes no farther than its length from where it starts.
    void Gather(float reach) {
        near = BroadPhase::Get().Near(Widened(box.bounds(), reach + kSkin), bodies);
    }

    bool IsObstacle(const Collider* c) const {
        return !c->isTrigger && !c->transform->IsChildOf(body);
    }

    void Shift(Vector3 motion) {
        box.center += motion;
        result.motion += motion;
    }

    // Starting inside a solid box (spawned there, or a box moved onto us): step out first.
    void Depenetrate() {
        for (int pass = 0; pass < kSlideSteps; ++pass) {
            bool moved = false;
            // Taken once per pass although each push shifts the box; the next pass measures again,
            // and a pass without a push ends the search.
            const Bounds around = Widened(box.bounds(), kSkin);
            for (Collider* c : near) {
                if (!IsObstacle(c) || !around.Intersects(c->bounds())) continue;
                if (auto push = box.Penetration(c->WorldBox())) {
                    Vector3 dir = push->normalized();
                    // An overlap of 0.2 moves the box 0.201: out, plus the skin, so that the sweep
                    // that follows starts apart.
                    Shift(*push + dir * kSkin);
                    if (dir.y > kGroundNormalY) result.grounded = true;
                    moved = true;
                }
            }
            if (!moved) return;
        }
    }

    // Must run before the Shift for the same motion, since it sweeps from where the box now
    // stands.
    void NoteTriggers(Vector3 motion) const {
        Bounds swept = Swept(box, motion);
        for (Collider* c : near) {
            if (!c->isTrigger || c->transform->IsChildOf(body)) continue;
            const OrientedBox& trigger = c->WorldBox();
            if (!swept.Intersects(trigger.bounds())) continue;
            // Sweep reports nothing for boxes that overlap from the start, so that case needs its
            // own test.
            if (box.Overlaps(trigger) || box.Sweep(trigger, motion))
                TriggerTracker::Get().NoteCrossed(collider, c);
        }
    }

    void Slide(Vector3 remaining) {
        for (int step = 0; step < kSlideSteps && remaining.sqrMagnitude() > 1e-12f; ++step) {
            Bounds swept = Swept(box, remaining);
            std::optional<BoxContact> first;
            for (Collider* c : near) {
                if (!IsObstacle(c) || !swept.Intersects(c->bounds())) continue;
                const OrientedBox& other = c->WorldBox();
                auto contact = box.Sweep(other, remaining);
                // The strict comparison keeps the earlier collider in `near` when two are touched
                // at the same time.
                if (contact && (!first || contact->time < first->time)) first = contact;
            }
            if (!first) {
                NoteTriggers(remaining);
                Shift(remaining);
                return;
            }
            // How far the remaining motion goes into the surface, measured along the normal.
            // Dividing kSkin by it gives the fraction to hold back, so the gap is the same at any
            // angle; at a shallow angle that can be the whole step, hence the floor of 0.
            const float into = -Vector3::Dot(remaining, first->normal);
            const float stop = into > 0 ? std::max(0.0f, first->time - kSkin / into) : first->time;
            NoteTriggers(remaining * stop);
            Shift(remaining * stop);
            result.blocked = true;
            if (first->normal.y > kGroundNormalY) result.grounded = true;
            // What is left of the motion, less its part into the surface.
            remaining = remaining * (1 - stop);
            // Moving (2, 0, 1) into a wall with normal -x, touched at time 0.5: into = 2 and stop
            // = 0.4995, which leaves (1.001, 0, 0.5005). Here along = -1.001, and taking it out
            // leaves (0, 0, 0.5005) for the next step. Motion already leading away from the
            // surface is kept whole.
            float along = Vector3::Dot(remaining, first->normal);
            if (along < 0) remaining -= first->normal * along;
        }
    }
};
} // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// `hit` is written only when something is struck; on false it keeps what the caller had in it.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      const QueryFilter& filter) {
    // Written as a negation so that a NaN distance is turned away along with negative ones.
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0)) return false;
    Vector3 dir = direction.normalized();
    bool found = false;
    BroadPhase::Get().AlongRay(
        origin, dir, maxDistance,
        [&](Collider* c) {
            // Shrinks to the nearest hit so far, which lets the broad phase end its walk early.
            // Every rejected collider must return it unchanged.
            const float reach = found ? hit.distance : maxDistance;
            if ((c->isTrigger && !filter.hitTriggers) || !Passes(c, filter)) return reach;
            if (!filter.bodies && c->attachedRigidbody()) return reach;
            auto contact = c->WorldBox().Raycast(origin, dir, reach);
            // Of two surfaces at one distance, the collider that came in first is the one hit.
            if (!contact || (found && (contact->first > hit.distance ||
                                       (contact->first == hit.distance &&
                                        BroadPhase::ComesFirst(hit.collider, c)))))
                return reach;
            found = true;
            hit = RaycastHit{c, origin + dir * contact->first, contact->second, contact->first};
            return hit.distance;
        },
        filter.bodies);
    return found;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           const QueryFilter& filter) {
    RaycastHit hit;
    if (Raycast(origin, direction, maxDistance, hit, filter)) return hit;
    return std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius,
                                              const QueryFilter& filter) {
    std::vector<Collider*> out;
    const Bounds around{center, Vector3::one() * std::max(0.0f, radius)};
    // Near works with a box around the sphere, so its corners bring in extras; the closest point
    // decides. A centre inside a collider is its own closest point, at distance 0.
    for (Collider* c : BroadPhase::Get().Near(around))
        if (Passes(c, filter) &&
            (c->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius)
            out.push_back(c);
    return out;
}

MoveResult Physics::MoveAndSlide(Collider* mover, Vector3 delta, bool bodies) {
    if (!mover || !mover->isActiveAndEnabled()) return {};
    Rigidbody* rb = mover->attachedRigidbody();
    // Taking the body's transform makes all colliders under it move along, and keeps them from
    // counting as obstacles or triggers.
    Transform* body = rb ? rb->transform : mover->transform;
    Mover m{mover, body, UprightBox(mover), {}, bodies, {}};
    const float reach = delta.magnitude();
    m.Gather(reach);
    m.Depenetrate();
    // Stepped out of something: what lies round the new place may be new.
    if (m.result.motion.sqrMagnitude() > 0) m.Gather(reach);
    m.Slide(delta);
    // Adds the motion rather than copying the box's centre, which may lie away from the body's
    // origin.
    body->SetPosition(body->position() + m.result.motion);
    return m.result;
}

MoveResult Physics::MoveAndSlide(Rigidbody* body, Vector3 delta) {
    return body ? body->Move(delta) : MoveResult{};
}

void Physics::Simulate() {
    // A copy of the live list, held through Ref, so that a body enabled, disabled or destroyed
    // during the loop does not upset the walk.
    std::vector<Ref<Rigidbody>> bodies(Rigidbody::All().begin(), Rigidbody::All().end());
    for (const Ref<Rigidbody>& body : bodies)
        if (body && body->isActiveAndEnabled()) body->Integrate(Time::deltaTime);
    // After every body has moved, so overlaps are judged at the final places and the crossings
    // noted by the moves are ready.
    TriggerTracker::Get().Step();
}

void EnsurePhysicsStep() {
    // Each collider and body calls this when enabled; a second hook would step the physics twice a
    // frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddFrameHook(FramePhase::Physics, [] { Physics::Simulate(); });
}
