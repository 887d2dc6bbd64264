/*
 * Throws spent casings from a gun and flies them by simple steps of gravity and spin, reusing a
 * fixed ring of objects. Eject launches a casing and activates it; Update moves the active ones
 * and deactivates each when its lifetime is over. That active flag alone tells which casings are
 * in flight.
 */
#include "kit/shooter/ShellCasings.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Renderers.hpp"

#include <cmath>

namespace {
// A fraction in [0, 1) that differs from one case to the next.
float Share(int number, int salt) {
    // Repeatable, not random: a casing's number fixes its throw, and the salt gives each of its
    // figures a separate share.
    const float x = std::sin(static_cast<float>(number * 7 + salt * 13) * 12.9898f) * 43758.547f;
    return x - std::floor(x);
}
} // namespace

ShellCasings::Casing& ShellCasings::Next() {
    if (static_cast<int>(pool.size()) < poolSize) {
        GameObject* go = GameObject::Create("Casing", transform);
        auto* part = go->AddComponent<BoxRenderer>();
        part->shape = PartShape::Cylinder;
        part->size = {0.012f, 0.012f, 0.045f};
        pool.push_back({go, {}, {}, lifeSeconds, 0});
    }
    // While the pool grows this is the casing just added; once full it is the oldest, taken even
    // in mid-flight. With a pool of 10, number 12 reuses index 2.
    return pool[static_cast<std::size_t>(ejected % poolSize)];
}

void ShellCasings::Eject(Vector3 port, Vector3 right, Vector3 up, float groundHeight, Color color) {
    if (poolSize <= 0) return;
    Casing& c = Next();
    // Counted after Next(), which picks the slot from the number before this one is added.
    const int n = ejected++;
    c.age = 0;
    c.ground = groundHeight;
    c.velocity = right * (1.6f + 0.8f * Share(n, 1)) + up * (1.4f + 0.6f * Share(n, 2));
    c.spin = {500 + 400 * Share(n, 3), 300 * Share(n, 4) - 150, 200 * Share(n, 5)};
    c.object->transform->SetPosition(port);
    c.object->transform->SetRotation(Quaternion::LookRotation(right, up));
    c.object->GetComponent<BoxRenderer>()->color = color;
    c.object->SetActive(true);
}

int ShellCasings::Flying() const {
    int count = 0;
    for (const Casing& c : pool)
        count += c.object && c.object->activeSelf();
    return count;
}

void ShellCasings::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0) return;
    for (Casing& c : pool) {
        if (!c.object || !c.object->activeSelf()) continue;
        c.age += dt;
        if (c.age >= lifeSeconds) {
            c.object->SetActive(false);
            continue;
        }
        Transform* t = c.object->transform;
        c.velocity.y -= gravity * dt;
        Vector3 at = t->position() + c.velocity * dt;
        if (at.y < c.ground) {
            // One dull bounce, then it rolls to a stop.
            at.y = c.ground;
            // The absolute value turns the fall into a rise: -2 becomes 0.6.
            c.velocity = {c.velocity.x * 0.4f, std::fabs(c.velocity.y) * 0.3f, c.velocity.z * 0.4f};
            c.spin = c.spin * 0.4f;
        }
        t->SetPosition(at);
        t->SetRotation(t->rotation() * Quaternion::Euler(c.spin * dt));
    }
}
