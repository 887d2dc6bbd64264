/*
 * Checks ray casts, sphere overlaps and box bounds against numbers worked out by hand. A table of
 * cases drives one parameterised test: for each case it builds the same three boxes, lets the case
 * change the boxes or the query filter, casts once, and compares the collider, distance, normal
 * and point of the hit. The overlap and bounds tests use the same fixture but make boxes of their
 * own.
 */
#include "PhysicsFixture.hpp"

#include <cmath>
#include <functional>

namespace {
// Along +z: a trigger "Zone" at 2, a box "Near" at 5 and a box "Far" at 10, all 1 wide.
struct RayScene {
    BoxCollider* zone;
    BoxCollider* nearBox;
    BoxCollider* farBox;
};

// One cast and its outcome. arrange runs after the boxes are made and before the cast, so it can
// change both the scene and the filter. distance and normal are compared only when hit names a
// box.
struct RayCase {
    const char* name;
    std::function<void(RayScene&, QueryFilter&)> arrange;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    const char* hit; // "" for none
    float distance;
    Vector3 normal;
};

const Vector3 kToward{0, 0, 1};
const Vector3 kBack{0, 0, -1};

// A face lies half a unit from its box's centre, so from the origin Zone is met at 1.5, Near at
// 4.5 and Far at 9.5. A length of 4.4 stops just short of Near, and a ray at x = 0.6 passes sides
// that end at 0.5. A ray starting inside Near skips it and meets Far after 9.5 - 5 = 4.5.
const RayCase kRayCases[] = {
    {"nearest of two in a row",
     [](RayScene&, QueryFilter&) {},
     {0, 0, 0},
     kToward,
     100,
     "Near",
     4.5f,
     kBack},
    {"from the other side",
     [](RayScene&, QueryFilter&) {},
     {0, 0, 20},
     kBack,
     100,
     "Far",
     9.5f,
     kToward},
    {"too short", [](RayScene&, QueryFilter&) {}, {0, 0, 0}, kToward, 4.4f, "", 0, {}},
    {"unnormalised direction",
     [](RayScene&, QueryFilter&) {},
     {0, 0, 0},
     {0, 0, 3},
     100,
     "Near",
     4.5f,
     kBack},
    {"triggers when asked",
     [](RayScene&, QueryFilter& f) { f.hitTriggers = true; },
     {0, 0, 0},
     kToward,
     100,
     "Zone",
     1.5f,
     kBack},
    {"ignoring the near tree",
     [](RayScene& s, QueryFilter& f) { f.ignore = s.nearBox->transform; },
     {0, 0, 0},
     kToward,
     100,
     "Far",
     9.5f,
     kBack},
    {"near disabled",
     [](RayScene& s, QueryFilter&) { s.nearBox->SetEnabled(false); },
     {0, 0, 0},
     kToward,
     100,
     "Far",
     9.5f,
     kBack},
    {"near on a masked layer",
     [](RayScene& s, QueryFilter& f) {
         s.nearBox->gameObject->layer = 8;
         // Clears bit 8 and leaves the other bits set, so only the box just moved to layer 8 drops
         // out.
         f.layerMask = ~(1u << 8);
     },
     {0, 0, 0},
     kToward,
     100,
     "Far",
     9.5f,
     kBack},
    {"a body in the way by default",
     [](RayScene& s, QueryFilter&) { s.nearBox->gameObject->AddComponent<Rigidbody>(); },
     {0, 0, 0},
     kToward,
     100,
     "Near",
     4.5f,
     kBack},
    {"past a body to what stands behind it",
     [](RayScene& s, QueryFilter& f) {
         s.nearBox->gameObject->AddComponent<Rigidbody>();
         // Far has no Rigidbody, so it is still found once bodies are passed over.
         f.bodies = false;
     },
     {0, 0, 0},
     kToward,
     100,
     "Far",
     9.5f,
     kBack},
    {"past every body, to nothing",
     [](RayScene& s, QueryFilter& f) {
         s.nearBox->gameObject->AddComponent<Rigidbody>();
         s.farBox->gameObject->AddComponent<Rigidbody>();
         f.bodies = false;
     },
     {0, 0, 0},
     kToward,
     100,
     "",
     0,
     {}},
    {"starting inside the near box",
     [](RayScene&, QueryFilter&) {},
     {0, 0, 5},
     kToward,
     100,
     "Far",
     4.5f,
     kBack},
    {"passing beside", [](RayScene&, QueryFilter&) {}, {0.6f, 0, 0}, kToward, 100, "", 0, {}},
    {"near box turned 30 degrees",
     [](RayScene& s, QueryFilter&) {
         // The front face lies 1 from the centre along its own normal, so a ray along z meets it 1
         // / cos 30 = 1.155 before the centre, at about 3.845. The normal is -z turned by the same
         // 30 degrees.
         s.nearBox->transform->localRotation = Quaternion::Euler(0, 30, 0);
         s.nearBox->size = {2, 2, 2};
     },
     {0, 0, 0},
     kToward,
     100,
     "Near",
     5 - 1 / std::cos(30 * Mathf::Deg2Rad),
     Vector3(-0.5f, 0, -0.8660254f)},
    {"near box stretched",
     [](RayScene& s, QueryFilter&) {
         // The scale makes the box 4 deep, so its front face moves to 5 - 2 = 3.
         s.nearBox->transform->localScale = {1, 1, 4};
     },
     {0, 0, 0},
     kToward,
     100,
     "Near",
     3,
     kBack},
};

class Rays : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};
} // namespace

TEST_P(Rays, HitTheNearestSolidCollider) {
    const RayCase& c = GetParam();
    RayScene s{MakeBox("Zone", {0, 0, 2}, {1, 1, 1}, 0, true),
               MakeBox("Near", {0, 0, 5}, {1, 1, 1}), MakeBox("Far", {0, 0, 10}, {1, 1, 1})};
    QueryFilter filter;
    c.arrange(s, filter);
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit, filter);
    const std::string expected = c.hit;
    // Fatal, so that a wrong result ends the test before hit.collider is followed; a rightly empty
    // result returns on the next line for the same reason.
    ASSERT_EQ(found, !expected.empty());
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject->name, expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4);
    ExpectNear(hit.normal, c.normal, 1e-4, "normal");
    // One case passes {0, 0, 3}. Without normalising, its 4.5 would put the expected point at z =
    // 13.5.
    ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance, 1e-4, "point");
    EXPECT_EQ(hit.transform(), hit.collider->transform);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rays, ::testing::ValuesIn(kRayCases), [](const auto& test) {
    std::string name = test.param.name;
    // googletest takes only letters, digits and underscores here, so "too short" becomes
    // "too_short". Case names must still differ after this change.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(PhysicsFixture, OverlapSphereFindsTouchingCollidersTriggersIncluded) {
    MakeBox("Crate", {2, 0, 0}, {1, 1, 1});
    MakeBox("Zone", {0, 0, -2}, {1, 1, 1}, 0, true);
    MakeBox("Far", {10, 0, 0}, {1, 1, 1});
    std::vector<std::string> names;
    // Crate's nearest face is at x = 1.5 and Zone's at z = -1.5, so a radius of 1.6 reaches both
    // and 1.4 reaches neither.
    for (Collider* c : Physics::OverlapSphere(Vector3::zero(), 1.6f))
        names.push_back(c->gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Zone"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 1.4f).empty());
}

TEST_F(PhysicsFixture, BoundsFollowRotationAndScale) {
    BoxCollider* box = MakeBox("Wall", {1, 2, 3}, {2, 1, 4}, 90);
    // Scaling turns the size {2, 1, 4} into {2, 2, 4}, the quarter turn swaps x and z to give {4,
    // 2, 2}, and the extents are half of that.
    box->transform->localScale = {1, 2, 1};
    Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3}, 1e-5);
    ExpectNear(b.extents, {2, 1, 1}, 1e-5);
}
