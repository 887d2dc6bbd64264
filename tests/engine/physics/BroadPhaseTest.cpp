#include "PhysicsFixture.hpp"

#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Collider.hpp"

#include <random>

namespace {
// What a ray meets, asked of every collider in turn: what the broad phase must agree with.
const Collider* HitByEveryCollider(Vector3 origin, Vector3 direction, float maxDistance) {
    const Collider* nearest = nullptr;
    float best = maxDistance;
    for (const Collider* c : Collider::All()) {
        if (c->isTrigger) continue;
        auto contact = c->WorldBox().Raycast(origin, direction.normalized(), best);
        if (contact && (!nearest || contact->first < best)) {
            nearest = c;
            best = contact->first;
        }
    }
    return nearest;
}

const Collider* HitByPhysics(Vector3 origin, Vector3 direction, float maxDistance) {
    auto hit = Physics::Raycast(origin, direction, maxDistance);
    return hit ? hit->collider : nullptr;
}
} // namespace

using BroadPhaseTest = PhysicsFixture;

// Every way of moving a transform, and of changing a box, must reach the queries at once.
TEST_F(BroadPhaseTest, EveryKindOfMoveIsSeenByTheNextRay) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider* box, Transform* parent, Transform* elsewhere)> move;
        bool leavesItsPlace = true;
    };
    const Case cases[] = {
        {"its local position",
         [](BoxCollider* b, Transform*, Transform*) {
             b->transform->localPosition = {0, 0, 30};
         }},
        {"the parent's position",
         [](BoxCollider*, Transform* p, Transform*) {
             p->localPosition = {0, 0, 30};
         }},
        {"SetPosition",
         [](BoxCollider* b, Transform*, Transform*) {
             b->transform->SetPosition({0, 0, 30});
         }},
        {"the parent's turn",
         [](BoxCollider*, Transform* p, Transform*) {
             p->SetRotation(Quaternion::Euler(0, 180, 0));
             p->localPosition = {0, 0, 35};
         }},
        {"the parent's scale",
         [](BoxCollider*, Transform* p, Transform*) {
             p->localScale = {1, 1, 6};
         }},
        {"a new parent", [](BoxCollider* b, Transform*,
                            Transform* elsewhere) { b->transform->SetParent(elsewhere, false); }},
        {"its centre",
         [](BoxCollider* b, Transform*, Transform*) {
             b->center = {0, 0, 25};
         }},
        {"its size",
         [](BoxCollider* b, Transform*, Transform*) {
             b->size = {1, 1, 60};
         },
         false},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* parent = GameObject::Create("Parent");
        GameObject* elsewhere = GameObject::Create("Elsewhere");
        elsewhere->transform->localPosition = {0, 0, 25};
        BoxCollider* box = MakeBox("Box", {0, 0, 5}, {1, 1, 1});
        box->transform->SetParent(parent->transform, false);
        // A ray asked before the move fills whatever the physics keeps.
        ASSERT_EQ(HitByPhysics({0, 0, 0}, {0, 0, 1}, 100), box) << c.name;
        c.move(box, parent->transform, elsewhere->transform);
        // Only the box as it now stands is met looking back from 40 m, no farther than 20 m.
        EXPECT_EQ(HitByPhysics({0, 0, 40}, {0, 0, -1}, 20), box) << c.name;
        if (c.leavesItsPlace) {
            EXPECT_EQ(HitByPhysics({0, 0, 0}, {0, 0, 1}, 9), nullptr) << c.name;
        }
    }
}

// A moved collider is found where it now stands and no longer where it stood, whether it
// stayed inside its cells (and kept its place in them) or crossed into others, still or moving.
TEST_F(BroadPhaseTest, AColliderMovedWithinOrAcrossCellsIsFoundWhereItNowStands) {
    struct Case {
        const char* name;
        float fromX, toX; // the cells are a metre wide: 0.2 and 0.7 share one
        bool body;
    };
    for (const Case c : {Case{"within its cell", 0.2f, 0.7f, false},
                         Case{"within its cell, moving", 0.2f, 0.7f, true},
                         Case{"into the next cell", 0.7f, 1.4f, false},
                         Case{"into the next cell, moving", 0.7f, 1.4f, true},
                         Case{"far across", 0.2f, -6.5f, true}}) {
        Engine::Reset();
        BoxCollider* box = c.body ? MakeBody("Box", {c.fromX, 0, 5}, {0.2f, 1, 0.2f})
                                  : MakeBox("Box", {c.fromX, 0, 5}, {0.2f, 1, 0.2f});
        // Along z, past where it stands and where it will stand.
        auto rayAt = [](float x) { return HitByPhysics({x, 0, 0}, {0, 0, 1}, 20); };
        auto near = [](float x) {
            return BroadPhase::Get().Near(Bounds{{x, 0, 5}, {0.05f, 0.5f, 0.05f}});
        };
        ASSERT_EQ(rayAt(c.fromX), box) << c.name;
        ASSERT_EQ(near(c.fromX).size(), 1u) << c.name;
        box->transform->localPosition = {c.toX, 0, 5};
        EXPECT_EQ(rayAt(c.toX), box) << c.name;
        EXPECT_EQ(rayAt(c.fromX), nullptr) << c.name;
        EXPECT_EQ(near(c.toX).size(), 1u) << c.name;
        EXPECT_TRUE(near(c.fromX).empty()) << c.name;
    }
}

// A crowd of boxes, some of them moving and one far out, asked with random rays: the grid
// gives the answers the plain test of every collider gives.
TEST_F(BroadPhaseTest, AgreesWithTestingEveryColliderAlongRandomRays) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30, 30), extent(0.2f, 6), unit(-1, 1);
    MakeBox("Floor", {0, -0.5f, 0}, {80, 1, 80});
    MakeBox("FarAway", {2000, 0, 0}, {4, 4, 4});
    std::vector<BoxCollider*> bodies;
    for (int i = 0; i < 120; ++i) {
        const Vector3 at{place(random), place(random) * 0.1f, place(random)};
        const Vector3 size{extent(random), extent(random), extent(random)};
        if (i % 3 == 0)
            bodies.push_back(MakeBody("Body" + std::to_string(i), at, size));
        else
            MakeBox("Box" + std::to_string(i), at, size, place(random) * 3);
    }
    for (int round = 0; round < 4; ++round) {
        for (BoxCollider* body : bodies)
            Physics::MoveAndSlide(body, {unit(random) * 3, 0, unit(random) * 3});
        for (int ray = 0; ray < 300; ++ray) {
            const Vector3 from{place(random), place(random) * 0.1f, place(random)};
            Vector3 direction{unit(random), unit(random) * 0.3f, unit(random)};
            if (ray % 50 == 0) direction = {2000 - from.x, -from.y, -from.z}; // the far box
            const float reach = ray % 7 == 0 ? 5.0f : 3000.0f;
            EXPECT_EQ(HitByPhysics(from, direction, reach),
                      HitByEveryCollider(from, direction, reach))
                << "round " << round << " ray " << ray;
        }
    }
}
