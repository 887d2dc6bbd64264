// A transform's cached world placement against the one worked out from scratch, after every
// kind of move at every level once it has been read: a cache that missed a move would leave
// a part drawn where it was.
#include "EngineFixture.hpp"

#include <functional>
#include <string>

namespace {
bool Near(Vector3 a, Vector3 b) {
    // An absolute tolerance on the distance. Floats near 10 step by about 0.000001, which leaves
    // room for rounding to build up along the chain.
    return (a - b).magnitude() < 1e-4f;
}

// Grandparent, parent and child, each moved, turned and scaled unevenly.
struct Chain {
    // The first three are nested in this order. The last is a separate root that serves as another
    // parent to move to.
    Transform *top, *middle, *bottom, *other;
    Chain() {
        top = GameObject::Create("Top")->transform;
        top->localPosition = {10, -2, 5};
        top->localRotation = Quaternion::Euler(0, 90, 0);
        top->localScale = {2, 3, 0.5f};
        middle = GameObject::Create("Middle", top)->transform;
        middle->localPosition = {1, 2, 3};
        middle->localRotation = Quaternion::Euler(30, -20, 45);
        middle->localScale = {0.5f, 4, 1};
        bottom = GameObject::Create("Bottom", middle)->transform;
        bottom->localPosition = {0, 1, -1};
        other = GameObject::Create("Other")->transform;
        other->localPosition = {-4, 0, 1};
        other->localRotation = Quaternion::Euler(0, -45, 0);
    }
};

void ExpectPlacedAsWorkedOut(const Transform& t) {
    // Reading the placement also fills the cache, so calling this function before a move prepares
    // the stale value that the move has to clear.
    const WorldPlacement& p = t.placement();
    EXPECT_TRUE(Near(p.origin, t.position())) << t.gameObject->name;
    EXPECT_TRUE(Near(p.lossyScale, t.lossyScale())) << t.gameObject->name;
    // Compares a turned vector rather than the quaternions, since a quaternion and its negative
    // stand for the same rotation.
    EXPECT_TRUE(Near(p.rotation * Vector3::forward(), t.forward())) << t.gameObject->name;
    // Uneven scale above a turned child skews it, which origin, rotation and scale do not show by
    // themselves. Mapping the three axes and one mixed point checks the whole transform.
    for (Vector3 local : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{3, -2, 7}})
        EXPECT_TRUE(Near(p.TransformPoint(local), t.TransformPoint(local)))
            << t.gameObject->name << " at " << ToString(local);
}

// The move gets the chain by reference, so it may also replace one of its pointers.
struct MoveCase {
    const char* name;
    std::function<void(Chain&)> move;
};

class PlacementAfterAMove : public EngineTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlacementAfterAMove, IsTheOneWorkedOutFromScratch) {
    Chain chain;
    ExpectPlacedAsWorkedOut(*chain.bottom); // every level read, so every level cached
    GetParam().move(chain);
    // The list is built after the move, so a bottom that was replaced is the one checked. The
    // levels above are checked too, though a move of the bottom should leave them alone.
    for (const Transform* t : {chain.top, chain.middle, chain.bottom})
        ExpectPlacedAsWorkedOut(*t);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PlacementAfterAMove,
    ::testing::Values(
        MoveCase{"OwnPosition",
                 [](Chain& c) {
                     c.bottom->localPosition = {4, 4, 4};
                 }},
        MoveCase{"OwnScale",
                 [](Chain& c) {
                     c.bottom->localScale = {1, 2, 3};
                 }},
        MoveCase{"ParentTurns",
                 [](Chain& c) {
                     c.middle->Rotate({0, 30, 0});
                 }},
        MoveCase{"GrandparentScales",
                 [](Chain& c) {
                     // Two levels above the bottom, so the change has to pass through the middle
                     // to reach it.
                     c.top->localScale = {1, 1, 1};
                 }},
        MoveCase{"GrandparentMovesInWorldSpace",
                 [](Chain& c) {
                     c.top->Translate({0, 5, 0}, Space::World);
                 }},
        MoveCase{"ChildGoesElsewhere", [](Chain& c) { c.bottom->SetParent(c.other, false); }},
        MoveCase{"ParentGoesElsewhere", [](Chain& c) { c.middle->SetParent(c.other, false); }},
        MoveCase{"ParentBecomesARoot", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
        // The parent read again between two moves above it, its child not.
        MoveCase{"GrandparentTwiceWithTheParentReadBetween",
                 [](Chain& c) {
                     c.top->localPosition = {0, 0, 0};
                     // Makes the middle current again while the bottom is still out of date from
                     // the first move. The second move must reach the middle once more, and the
                     // bottom must not end up with a mix of the two.
                     c.middle->placement();
                     c.top->localRotation = Quaternion::Euler(10, 0, 0);
                 }},
        MoveCase{"NewChildUnderACachedOne",
                 [](Chain& c) {
                     // The new child has nothing cached while its parent has. From here the chain
                     // points to the new child, and the old one stays under the middle.
                     c.bottom = GameObject::Create("Bottom", c.middle)->transform;
                     c.bottom->localPosition = {2, 0, 0};
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EngineTest, ACopyIsPlacedWhereItWasPutNotWhereItsOriginalIs) {
    Chain chain;
    // Fills the original's cache first, so a copy that took it over would show up in the wrong
    // place.
    chain.bottom->placement();
    GameObject* copy = Instantiate(chain.bottom->gameObject, chain.other);
    // The expected origin is the bottom's local position, {0, 1, -1}, carried through the new
    // parent instead of through middle and top.
    EXPECT_TRUE(Near(copy->transform->placement().origin,
                     chain.other->TransformPoint(chain.bottom->localPosition)));
}
} // namespace
