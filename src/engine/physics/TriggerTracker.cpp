#include "engine/physics/TriggerTracker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

namespace {
// A scene on its way out tells its objects nothing: they are all going together.
bool InLoadedScene(const GameObject* go) {
    const Scene* scene = go->scene();
    World& world = World::Get();
    return scene && (scene == world.active.get() || scene == world.persistent.get());
}

void NotifyObject(GameObject* go, Collider* other, bool enter) {
    if (!go || !go->activeInHierarchy() || !InLoadedScene(go)) return;
    // A callback may add or remove components: walk a snapshot, skipping what died meanwhile.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->Components())
        if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

// Tells `self`'s object (and its body's object, when that is another one) about `other`.
void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    if (!self || !other) return;
    Rigidbody* body = self->attachedRigidbody();
    Ref<GameObject> bodyObject(body ? body->gameObject : nullptr);
    NotifyObject(self->gameObject, other.get(), enter);
    if (self && other && bodyObject && bodyObject.get() != self->gameObject)
        NotifyObject(bodyObject.get(), other.get(), enter);
}

void NotifyBoth(const Ref<Collider>& a, const Ref<Collider>& b, bool enter) {
    Notify(a, b, enter);
    Notify(b, a, enter);
}

// Destruction marks a component before it is disabled; the engine then no longer lists it.
bool BeingDestroyed(Collider* c) {
    auto listed = c->gameObject->GetComponents<Collider>();
    return std::find(listed.begin(), listed.end(), c) == listed.end();
}
} // namespace

namespace {
bool Reports(const Collider* a, const Rigidbody* ra, const Collider* b, const Rigidbody* rb) {
    if (a == b || a->gameObject == b->gameObject) return false;
    if (!a->isTrigger && !b->isTrigger) return false;
    return (ra || rb) && ra != rb;
}
} // namespace

bool ReportsTriggers(const Collider* a, const Collider* b) {
    return Reports(a, a->attachedRigidbody(), b, b->attachedRigidbody());
}

TriggerTracker& TriggerTracker::Get() {
    static TriggerTracker tracker;
    return tracker;
}

TriggerTracker::Pair TriggerTracker::MakePair(Collider* a, Collider* b) {
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    return Pair{a->GetInstanceID(), b->GetInstanceID(), Ref<Collider>(a), Ref<Collider>(b), false};
}

TriggerTracker::Pair* TriggerTracker::Find(std::uint64_t low, std::uint64_t high) {
    for (Pair& p : pairs)
        if (p.low == low && p.high == high) return &p;
    return nullptr;
}

std::vector<TriggerTracker::Pair> TriggerTracker::Overlapping() const {
    // Every pair that reports has a trigger in it, and triggers are few: each looks round
    // itself, instead of every body looking round itself.
    std::vector<Pair> out;
    for (Collider* trigger : Collider::All()) {
        if (!trigger->isTrigger) continue;
        const Rigidbody* triggerBody = trigger->attachedRigidbody();
        const OrientedBox& triggerBox = trigger->WorldBox();
        for (Collider* other : BroadPhase::Get().Near(trigger->bounds())) {
            // A pair of two triggers is found from the one with the lower id only.
            if (other->isTrigger && other->GetInstanceID() < trigger->GetInstanceID()) continue;
            if (!Reports(trigger, triggerBody, other, other->attachedRigidbody())) continue;
            if (triggerBox.Overlaps(other->WorldBox())) out.push_back(MakePair(trigger, other));
        }
    }
    return out;
}

void TriggerTracker::Step() {
    std::vector<Pair> now = Overlapping();
    std::vector<Pair> previous = std::move(pairs);
    auto in = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Pair& q) { return q.low == p.low && q.high == p.high; });
    };
    for (Pair& p : now)
        for (const Pair& q : previous)
            if (q.low == p.low && q.high == p.high) p.entered = q.entered;
    std::vector<Pair> passes;
    for (Pair& c : crossed)
        if (c.a && c.b && ReportsTriggers(c.a.get(), c.b.get()) && !in(now, c) &&
            !in(previous, c) && !in(passes, c))
            passes.push_back(c);
    crossed.clear();
    pairs = now;

    for (const Pair& p : previous)
        if (p.entered && !in(now, p)) NotifyBoth(p.a, p.b, false);
    for (const Pair& p : now) {
        // An earlier callback may have taken the pair away (a collider disabled meanwhile).
        Pair* live = Find(p.low, p.high);
        if (!live || live->entered) continue;
        live->entered = true;
        const Pair pair = *live;
        entering = &pair;
        NotifyBoth(pair.a, pair.b, true);
        entering = nullptr;
        std::vector<Exit> held = std::move(heldExits);
        heldExits.clear();
        for (const Exit& e : held)
            Deliver(e);
    }
    for (const Pair& p : passes) {
        NotifyBoth(p.a, p.b, true);
        NotifyBoth(p.a, p.b, false);
    }
}

void TriggerTracker::Forget(Collider* collider) {
    const std::uint64_t id = collider->GetInstanceID();
    std::vector<Pair> leaving;
    std::erase_if(pairs, [&](const Pair& p) {
        if (p.low != id && p.high != id) return false;
        if (p.entered) leaving.push_back(p);
        return true;
    });
    std::erase_if(crossed, [&](const Pair& p) { return p.low == id || p.high == id; });
    // The leaving side hears of it only when its collider alone was switched off; an object
    // on its way out (deactivated or destroyed) is told nothing.
    const bool leaverHears = collider->gameObject->activeInHierarchy() && !BeingDestroyed(collider);
    for (const Pair& p : leaving) {
        Exit exit{Ref<Collider>(collider), p.a.get() == collider ? p.b : p.a, leaverHears};
        if (entering && entering->low == p.low && entering->high == p.high)
            heldExits.push_back(exit);
        else
            Deliver(exit);
    }
}

void TriggerTracker::Deliver(const Exit& exit) {
    Notify(exit.other, exit.leaver, false);
    if (exit.leaverHears) Notify(exit.leaver, exit.other, false);
}

void TriggerTracker::NoteCrossed(Collider* mover, Collider* trigger) {
    crossed.push_back(MakePair(mover, trigger));
}
