/*
 * Pins down the conventions of the vector, quaternion and transform math: which way positive
 * angles turn, the order of Euler turns, and how local and world space convert. Results are
 * compared through Near for vectors and SameRotation for quaternions, as rounding and the sign of
 * a quaternion make plain equality too strict. One test does the reverse and demands identical
 * bits from Euler. Most rules are tables of named cases, and the transform tests at the end build
 * small hierarchies in the engine fixture.
 */
#include "engine/core/EngineFixture.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << ToString(v);
}
// Prints the raw components, so a failure also shows when two quaternions differ only in sign.
std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // Written as "at most" so that a NaN distance fails the comparison and is reported.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// The same rotation, whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                        float toleranceDegrees = 0.01f) {
    // From the chord between the unit quaternions: acos near 1 would drown small angles.
    Quaternion a = actual.normalized(), e = expected.normalized();
    // Straight distance between the two unit quaternions seen as points in four dimensions, with
    // the expected one negated for a sign of -1.
    auto chord = [&](float sign) {
        return std::sqrt(
            (a.x - sign * e.x) * (a.x - sign * e.x) + (a.y - sign * e.y) * (a.y - sign * e.y) +
            (a.z - sign * e.z) * (a.z - sign * e.z) + (a.w - sign * e.w) * (a.w - sign * e.w));
    };
    // q and -q are the same rotation, so the nearer of the two counts.
    float c = std::min(chord(1), chord(-1));
    // Half the chord is the sine of a quarter of the rotation angle. For a quarter turn against
    // identity the chord is about 0.765, its half has an arcsine of 22.5 degrees, and four times
    // that is 90. The limit of 1 keeps rounding from pushing asin out of its domain.
    float angle = 4.0f * std::asin(std::min(1.0f, c / 2)) * Mathf::Rad2Deg;
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is " << angle << " degrees off " << expected;
}

struct TurnCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    // Where the input must land after the rotation.
    Vector3 expected;
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, FollowTheAxisConventions) {
    const TurnCase& c = GetParam();
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
}

// The order of the Euler turns shows because one turn leaves the other's result alone. For {90,
// 90, 0} the pitch takes forward to down, which yaw can't move; yaw first would have ended at
// right. For {90, 0, 90} the roll takes right to up and the pitch takes that to forward; pitch
// first would have ended at up.
INSTANTIATE_TEST_SUITE_P(
    Math, Turns,
    ::testing::Values(TurnCase{"YawTurnsForwardToRight", Quaternion::AngleAxis(90, Vector3::up()),
                               Vector3::forward(), Vector3::right()},
                      TurnCase{"YawTurnsRightToBack", Quaternion::AngleAxis(90, Vector3::up()),
                               Vector3::right(), Vector3::back()},
                      TurnCase{"PitchTurnsForwardDown", Quaternion::AngleAxis(90, Vector3::right()),
                               Vector3::forward(), Vector3::down()},
                      TurnCase{"RollTurnsRightUp", Quaternion::AngleAxis(90, Vector3::forward()),
                               Vector3::right(), Vector3::up()},
                      TurnCase{"UnnormalisedAxis", Quaternion::AngleAxis(90, {0, 5, 0}),
                               Vector3::forward(), Vector3::right()},
                      TurnCase{"NegativeYaw", Quaternion::AngleAxis(-90, Vector3::up()),
                               Vector3::forward(), Vector3::left()},
                      TurnCase{"EulerYaw", Quaternion::Euler(0, 90, 0), Vector3::forward(),
                               Vector3::right()},
                      // z, then x, then y: the pitch happens before the yaw...
                      TurnCase{"EulerPitchBeforeYaw", Quaternion::Euler(90, 90, 0),
                               Vector3::forward(), Vector3::down()},
                      // ...and the roll before the pitch.
                      TurnCase{"EulerRollBeforePitch", Quaternion::Euler(90, 0, 90),
                               Vector3::right(), Vector3::forward()},
                      TurnCase{"InverseUndoes", Quaternion::Inverse(Quaternion::Euler(30, 60, 10)),
                               Quaternion::Euler(30, 60, 10) * Vector3{1, 2, 3}, Vector3{1, 2, 3}},
                      TurnCase{"ProductAppliesRightFirst",
                               Quaternion::AngleAxis(90, Vector3::up()) *
                                   Quaternion::AngleAxis(90, Vector3::right()),
                               Vector3::forward(), Vector3::down()}),
    [](const auto& test) { return std::string(test.param.name); });

struct EulerCase {
    const char* name;
    Vector3 angles;
    bool gimbal; // x at +-90: y and z share one axis, only the rotation is kept
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Angles go to a quaternion and back. The rotation must agree in every case, the single angles
// only where they are unique.
TEST_P(EulerRoundTrip, GivesTheSameRotationWithAnglesInRange) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.angles);
    Vector3 e = q.eulerAngles();
    for (float a : {e.x, e.y, e.z}) {
        // The range includes 0 but not 360, so a tiny negative angle must not be rounded up to a
        // full turn.
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << "angles " << e;
    if (c.gimbal) {
        // With pitch at +-90 many pairs of yaw and roll give one rotation, so the reading puts
        // everything into yaw. {90, 30, 20} is the same rotation as {90, 10, 0}.
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0), 0, 0.01f) << "the roll is taken as 0";
    } else {
        // Brings the input into the range of the output: -30 becomes 330, and 725 becomes 5.
        auto wrapped = [](float a) { return Mathf::Repeat(a, 360.0f); };
        // The difference is taken round the circle, so 359.999 and 0 count as close.
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, wrapped(c.angles.x)), 0, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, wrapped(c.angles.y)), 0, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, wrapped(c.angles.z)), 0, 0.01f);
    }
}

// Pitches stay within +-90 once wrapped, such as 300, which is -60. Beyond that the same rotation
// reads back as a different triple and the comparison by angle would fail.
INSTANTIATE_TEST_SUITE_P(Math, EulerRoundTrip,
                         ::testing::Values(EulerCase{"Identity", {0, 0, 0}, false},
                                           EulerCase{"Pitch", {30, 0, 0}, false},
                                           EulerCase{"Yaw", {0, 45, 0}, false},
                                           EulerCase{"Roll", {0, 0, 60}, false},
                                           EulerCase{"All", {10, 20, 30}, false},
                                           EulerCase{"NegativeWraps", {-30, -45, -60}, false},
                                           EulerCase{"BeyondOneTurn", {20, 400, 725}, false},
                                           EulerCase{"EachInUpperRange", {300, 200, 359}, false},
                                           EulerCase{"YawHalfTurn", {0, 180, 0}, false},
                                           EulerCase{"RollHalfTurn", {0, 0, 180}, false},
                                           EulerCase{"NearPitchUp", {89.9f, 30, 20}, false},
                                           EulerCase{"NearPitchDown", {-89.9f, 30, 20}, false},
                                           EulerCase{"PitchDown", {90, 30, 0}, true},
                                           EulerCase{"PitchDownWithRoll", {90, 30, 20}, true},
                                           EulerCase{"PitchUpWithRoll", {-90, 30, 20}, true},
                                           EulerCase{"PitchUpAsUpperRange", {270, 10, 40}, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Play is replayed to the bit: Euler is the three turns about the axes, z then x then y, to
// the last bit, zeros' signs and NaN included.
TEST(MathEuler, IsTheThreeAxisTurnsToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Picks values where a shortcut would show: both zeros, subnormals, quarter and half turns,
    // angles beyond one turn, and inputs that are not finite.
    const float angles[] = {0.0f, -0.0f, 1e-40f, -1e-40f, 1e-30f, 0.5f, -6.25f, 90,
                            -90,  180,   359.9f, -725,    1e7f,   inf,  -inf,   nan};
    // Compares raw bits because == treats 0 and -0 as equal and NaN as unequal to itself.
    auto bits = [](Quaternion q) {
        std::array<std::uint32_t, 4> out;
        std::memcpy(out.data(), &q, sizeof out);
        return out;
    };
    // 16 values for x, 16 for y and 4 for z give 1024 combinations.
    for (float x : angles)
        for (float y : angles)
            for (float z : {0.0f, -0.0f, 12.5f, nan}) {
                // The rightmost factor turns first. The grouping matters as well: float products
                // are not associative to the last bit, so this is (y * x) * z.
                const Quaternion turns = Quaternion::AngleAxis(y, Vector3::up()) *
                                         Quaternion::AngleAxis(x, Vector3::right()) *
                                         Quaternion::AngleAxis(z, Vector3::forward());
                EXPECT_EQ(bits(Quaternion::Euler(x, y, z)), bits(turns))
                    << x << ", " << y << ", " << z;
            }
}

// Walks whole degrees on one axis at a time, to find values where reading back flips to another
// quadrant or reaches 360.
TEST(MathEuler, EveryAngleOfOneAxisComesBackInRange) {
    for (int axis = 0; axis < 3; ++axis) {
        for (int degrees = 0; degrees < 360; ++degrees) {
            // Pitch beyond +-90 reads back as a pitch within it, turned about y and z instead.
            if (axis == 0 && degrees > 90 && degrees < 270) continue;
            Vector3 in;
            (axis == 0 ? in.x : axis == 1 ? in.y : in.z) = static_cast<float>(degrees);
            Vector3 out = Quaternion::Euler(in).eulerAngles();
            // Only the turned axis is compared by angle; the comparison of rotations below covers
            // what ended up in the other two.
            float got = axis == 0 ? out.x : axis == 1 ? out.y : out.z;
            EXPECT_GE(got, 0.0f) << degrees;
            EXPECT_LT(got, 360.0f) << degrees;
            EXPECT_NEAR(Mathf::DeltaAngle(got, static_cast<float>(degrees)), 0, 0.02f)
                << "axis " << axis << " at " << degrees;
            EXPECT_TRUE(SameRotation(Quaternion::Euler(out), Quaternion::Euler(in)));
        }
    }
}

TEST(MathSlerp, EndPointsAndMiddle) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    // Halfway along a yaw of 90 is a yaw of 45, as the speed of turning is constant.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // t is clamped.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    // The short way round, also when the quaternions have opposite signs.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // negB is the same rotation as b but lies on the far side: its dot product with a is about
    // -0.707. Blending without flipping the sign would arrive at a yaw of -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Only a hundredth of a degree apart: slerp's usual weights divide by the sine of the angle
    // between the ends, which is almost zero here.
    Quaternion near = Quaternion::Euler(0, 0.01f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, near, 1), near));
}

struct LookCase {
    const char* name;
    // Need not have unit length, as the "Right" case with {3, 0, 0} shows.
    Vector3 direction;
    Quaternion expected;
};

class LookRotations : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotations, FaceTheDirectionUprightWhenTheyCan) {
    const LookCase& c = GetParam();
    Quaternion q = Quaternion::LookRotation(c.direction);
    // Shows only where forward points; any roll about that direction would pass, which is why the
    // full rotation is compared next.
    EXPECT_TRUE(Near(q * Vector3::forward(), c.direction.normalized()));
    EXPECT_TRUE(SameRotation(q, c.expected));
}

// A positive pitch looks down, so {0, -1, 1} is a pitch of 45 and the upward {1, 1, 0} needs -45
// after a yaw of 90.
INSTANTIATE_TEST_SUITE_P(
    Math, LookRotations,
    ::testing::Values(LookCase{"Forward", Vector3::forward(), Quaternion::identity()},
                      LookCase{"Right", {3, 0, 0}, Quaternion::Euler(0, 90, 0)},
                      LookCase{"Back", Vector3::back(), Quaternion::Euler(0, 180, 0)},
                      LookCase{"Left", Vector3::left(), Quaternion::Euler(0, 270, 0)},
                      LookCase{"DownAndAhead", {0, -1, 1}, Quaternion::Euler(45, 0, 0)},
                      LookCase{"UpAndRight", {1, 1, 0}, Quaternion::Euler(-45, 90, 0)},
                      // Along the up vector: pitched, not rolled over.
                      LookCase{"StraightUp", Vector3::up(), Quaternion::Euler(-90, 0, 0)},
                      LookCase{"StraightDown", Vector3::down(), Quaternion::Euler(90, 0, 0)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MathLook, ZeroDirectionIsIdentity) {
    // A zero vector has no direction to normalise, so this input has its own defined result.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(MathLook, CustomUpRollsTheView) {
    // Forward stays where it is and only the roll changes: the view's up now points to world
    // right.
    Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
}

class TransformMath : public EngineTest {
  protected:
    // Rotated, scaled unevenly and moved at both levels.
    Transform* MakeNested() {
        // No scale component is zero, because the inverse transform could not undo one.
        GameObject* parent = GameObject::Create("P");
        parent->transform->localPosition = {10, -2, 5};
        parent->transform->localRotation = Quaternion::Euler(0, 90, 0);
        parent->transform->localScale = {2, 3, 0.5f};
        GameObject* child = GameObject::Create("C", parent->transform);
        child->transform->localPosition = {1, 2, 3};
        child->transform->localRotation = Quaternion::Euler(30, -20, 45);
        child->transform->localScale = {0.5f, 4, 1};
        return child->transform;
    }
};

TEST_F(TransformMath, InverseTransformPointUndoesTransformPoint) {
    Transform* t = MakeNested();
    // Covers the origin, single axes and points far out, where the scales magnify rounding; hence
    // the wider tolerance.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{-3, 7, 2.5f},
                      Vector3{100, -50, 25}}) {
        // Both directions are tried, as either function could be wrong in a way that only one
        // order of calls shows.
        EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-3f)) << p;
        EXPECT_TRUE(Near(t->TransformPoint(t->InverseTransformPoint(p)), p, 1e-3f)) << p;
    }
}

TEST_F(TransformMath, TransformPointAppliesScaleThenRotationThenPosition) {
    GameObject* go = GameObject::Create("A");
    go->transform->localPosition = {1, 0, 0};
    go->transform->localRotation = Quaternion::Euler(0, 90, 0);
    go->transform->localScale = {2, 2, 2};
    // Forward {0, 0, 1} is scaled to {0, 0, 2}, turned by the yaw to {2, 0, 0} and moved to {3, 0,
    // 0}.
    EXPECT_TRUE(Near(go->transform->TransformPoint(Vector3::forward()), {3, 0, 0}));
    EXPECT_TRUE(Near(go->transform->InverseTransformPoint({3, 0, 0}), Vector3::forward()));
}

TEST_F(TransformMath, WorldSettersKeepTheParentsSpace) {
    Transform* t = MakeNested();
    // The setters take world values and must convert them through the turned and unevenly scaled
    // parent.
    t->SetPosition({4, 5, 6});
    t->SetRotation(Quaternion::Euler(10, 20, 30));
    // Read after the rotation was set as well, so turning the object must not have moved it.
    EXPECT_TRUE(Near(t->position(), {4, 5, 6}, 1e-3f));
    EXPECT_TRUE(SameRotation(t->rotation(), Quaternion::Euler(10, 20, 30)));
    EXPECT_TRUE(Near(t->forward(), Quaternion::Euler(10, 20, 30) * Vector3::forward()));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(t->eulerAngles()), t->rotation()));
}

TEST_F(TransformMath, ReparentingKeepsTheWorldPlacement) {
    Transform* t = MakeNested();
    // Taken before the move: {1, 2, 3} scaled by the parent is {2, 6, 1.5}, turned by the yaw
    // {1.5, 6, -2}, and lands at {11.5, 4, 3}.
    Vector3 position = t->position();
    Quaternion rotation = t->rotation();
    GameObject* other = GameObject::Create("O");
    other->transform->localPosition = {-4, 0, 1};
    other->transform->localRotation = Quaternion::Euler(0, -45, 0);
    // Called without a flag, the move keeps the world placement and has to work out new local
    // values for it.
    t->SetParent(other->transform);
    EXPECT_TRUE(Near(t->position(), position, 1e-3f));
    EXPECT_TRUE(SameRotation(t->rotation(), rotation));
}

TEST_F(TransformMath, RotateAndTranslateInSelfAndWorldSpace) {
    GameObject* go = GameObject::Create("A");
    Transform* t = go->transform;
    // Without a Space argument both calls work in the object's own axes.
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 2}); // own forward is now world right
    EXPECT_TRUE(Near(t->position(), {2, 0, 0}));
    // Along world z despite the yaw; in its own space this would have moved the object along x.
    t->Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(t->position(), {2, 0, 1}));
    t->Rotate({90, 0, 0}); // pitch about its own right, which is world back
    EXPECT_TRUE(Near(t->forward(), Vector3::down()));
    // Forward already points down the axis of this turn and stays there, while right goes from
    // back to left.
    t->Rotate(Vector3::up(), 90, Space::World);
    EXPECT_TRUE(Near(t->forward(), Vector3::down()));
    EXPECT_TRUE(Near(t->right(), Vector3::left()));
}

TEST_F(TransformMath, LookAtFacesThePoint) {
    GameObject* go = GameObject::Create("A");
    go->transform->localPosition = {1, 1, 1};
    // The argument is a point, not a direction: seen from {1, 1, 1}, {1, 1, 11} lies straight
    // ahead.
    go->transform->LookAt({1, 1, 11});
    EXPECT_TRUE(Near(go->transform->forward(), Vector3::forward()));
    go->transform->LookAt({1, 11, 1});
    EXPECT_TRUE(Near(go->transform->forward(), Vector3::up()));
    // Looking straight up leaves the roll open; right must stay world right so that the view
    // doesn't spin.
    EXPECT_TRUE(Near(go->transform->right(), Vector3::right()));
}

} // namespace
