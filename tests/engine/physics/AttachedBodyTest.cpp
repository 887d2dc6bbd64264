/*
 * This test checks which Rigidbody a collider reports after its parents or their bodies change.
 * Each case builds a fresh Rig, asks once, applies one change and asks again, so an answer kept
 * from before the change would be caught.
 */
#include "PhysicsFixture.hpp"

#include "engine/physics/Collider.hpp"

#include <functional>

namespace {
// A collider under a parent with a body of its own, its answer asked once before each change
// so that whatever it keeps is filled.
struct Rig {
    GameObject* parent;
    GameObject* other;
    BoxCollider* box;
    Rigidbody* parentBody;
};

Rig MakeRig() {
    Rig rig{};
    rig.parent = GameObject::Create("Parent");
    rig.parentBody = rig.parent->AddComponent<Rigidbody>();
    rig.parentBody->isKinematic = true;
    // Other has no body at first, so a box moved under it belongs to none, unless the case adds
    // one.
    rig.other = GameObject::Create("Other");
    rig.box = PhysicsFixture::MakeBox("Box", {0, 0, 5}, {1, 1, 1});
    rig.box->transform->SetParent(rig.parent->transform, false);
    return rig;
}
} // namespace

using AttachedBodyTest = PhysicsFixture;

// The cases name the expected body by its role, because some of the bodies are created only by the
// change itself.
enum class Expect { None, ParentsBody, OwnBody, OthersBody };

TEST_F(AttachedBodyTest, TheBodyFollowsEveryChangeOfParentOrBody) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> change;
        Expect expected;
    };
    // The box's own body wins over the parent's, a disabled body does not count, and moving the
    // parent under another object leaves its body in charge.
    const Case cases[] = {
        {"a move keeps it",
         [](Rig& r) {
             r.parent->transform->localPosition = {3, 0, 0};
         },
         Expect::ParentsBody},
        {"leaving the parent", [](Rig& r) { r.box->transform->SetParent(nullptr); }, Expect::None},
        {"a parent without a body", [](Rig& r) { r.box->transform->SetParent(r.other->transform); },
         Expect::None},
        {"the parent's parent changes",
         [](Rig& r) { r.parent->transform->SetParent(r.other->transform); }, Expect::ParentsBody},
        {"the body disabled", [](Rig& r) { r.parentBody->SetEnabled(false); }, Expect::None},
        {"the body destroyed", [](Rig& r) { DestroyImmediate(r.parentBody); }, Expect::None},
        {"a body of its own", [](Rig& r) { r.box->gameObject->AddComponent<Rigidbody>(); },
         Expect::OwnBody},
        {"a body on a new parent",
         [](Rig& r) {
             r.other->AddComponent<Rigidbody>();
             r.box->transform->SetParent(r.other->transform);
         },
         Expect::OthersBody},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Rig rig = MakeRig();
        ASSERT_EQ(rig.box->attachedRigidbody(), rig.parentBody) << c.name;
        c.change(rig);
        // This is looked up after the change, when the added bodies exist. In the case that
        // destroys parentBody the expected value is null, so the stale pointer is not used.
        Rigidbody* expected =
            c.expected == Expect::ParentsBody  ? rig.parentBody
            : c.expected == Expect::OwnBody    ? rig.box->gameObject->GetComponent<Rigidbody>()
            : c.expected == Expect::OthersBody ? rig.other->GetComponent<Rigidbody>()
                                               : nullptr;
        // Without this check a missing body would give null on both sides, and the comparison
        // below would pass for the wrong reason.
        if (c.expected != Expect::None) {
            ASSERT_NE(expected, nullptr) << c.name;
        }
        EXPECT_EQ(rig.box->attachedRigidbody(), expected) << c.name;
    }
}
