/*
 * These tests move a box against walls, floors and triggers and check where it stops and what is
 * reported. The table cases each build their obstacles, add a mover at the origin and make one
 * MoveAndSlide call. The tests after them cover repeated steps, a turned mover, a start inside a
 * box, a collider on a child, and falling under Engine::Step.
 */
#include "PhysicsFixture.hpp"

#include <functional>

namespace {
constexpr float kGap = 2e-3f; // the skin kept to solid boxes

struct SlideCase {
    const char* name;
    // The table is filled before main runs, so it holds functions; the boxes are made later,
    // inside the test, when the engine has been set up.
    std::function<void()> build; // the mover is a 0.5 box at the origin
    Vector3 delta;
    Vector3 expected;
    bool blocked;
    bool grounded;
};

// A wall whose near face is at x = 1 (0.75 away from the mover's side).
void Wall() {
    PhysicsFixture::MakeBox("Wall", {1.5f, 0, 0}, {1, 4, 20});
}
// The box is 20 long in x and 1 thick in z, and the quarter turn swaps the two, so its near face
// is again at x = 1. Ignoring the turn would put the mover inside it.
void TurnedWall() {
    PhysicsFixture::MakeBox("Wall", {1.5f, 0, 0}, {20, 4, 1}, 90);
}

const SlideCase kSlideCases[] = {
    {"into a wall at 45 degrees keeps the parallel part",
     Wall,
     {1, 0, 1},
     {0.75f, 0, 1},
     true,
     false},
    {"turned wall", TurnedWall, {1, 0, 1}, {0.75f, 0, 1}, true, false},
    {"straight in stops at the face", Wall, {2, 0, 0}, {0.75f, 0, 0}, true, false},
    {"along the wall", Wall, {0, 0, 1}, {0, 0, 1}, false, false},
    {"away from the wall", Wall, {-1, 0, 1}, {-1, 0, 1}, false, false},
    {"short of the wall", Wall, {0.5f, 0, 0}, {0.5f, 0, 0}, false, false},
    {"into a corner",
     [] {
         // The two walls block one axis each. In z the face is at 1.5 - 0.5 = 1, and the mover's
         // half size of 0.25 leaves 0.75, as in x.
         Wall();
         PhysicsFixture::MakeBox("Back", {0, 0, 1.5f}, {20, 4, 1});
     },
     {1, 0, 1},
     {0.75f, 0, 0.75f},
     true,
     false},
    {"landing on a floor",
     [] {
         // The floor's top is at -1 + 0.5 = -0.5, so the mover's centre stops at -0.25. The
         // sideways 0.5 is kept in full.
         PhysicsFixture::MakeBox("Floor", {0, -1, 0}, {10, 1, 10});
     },
     {0.5f, -1, 0},
     {0.5f, -0.25f, 0},
     true,
     true},
    {"through a trigger",
     [] {
         PhysicsFixture::MakeBox("Zone", {1.5f, 0, 0}, {1, 4, 20}, 0, true);
     },
     {2, 0, 0},
     {2, 0, 0},
     false,
     false},
    {"scaled wall",
     [] {
         // Half the thickness doubled by the scale is 1, so the near face is at x = 1 as in the
         // plain wall.
         PhysicsFixture::MakeBox("Wall", {1.5f, 0, 0}, {0.5f, 2, 10})->transform->localScale = {
             2, 2, 2};
     },
     {1, 0, 0},
     {0.75f, 0, 0},
     true,
     false},
};

class Sliding : public PhysicsFixture, public ::testing::WithParamInterface<SlideCase> {};
} // namespace

TEST_P(Sliding, KeepsWhatTheBoxesAllow) {
    const SlideCase& c = GetParam();
    c.build();
    BoxCollider* mover = MakeBody("Player", Vector3::zero(), {0.5f, 0.5f, 0.5f});
    MoveResult result = Physics::MoveAndSlide(mover, c.delta);
    ExpectNear(result.motion, c.expected, kGap, "motion");
    // The mover starts at the origin, so its final position must equal the motion reported.
    ExpectNear(mover->transform->position(), c.expected, kGap, "position");
    EXPECT_EQ(result.blocked, c.blocked);
    EXPECT_EQ(result.grounded, c.grounded);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sliding, ::testing::ValuesIn(kSlideCases), [](const auto& test) {
    std::string name = test.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(PhysicsFixture, RepeatedStepsAlongAWallNeverEnterIt) {
    MakeBox("Wall", {1.5f, 0, 0}, {1, 4, 20});
    BoxCollider* mover = MakeBody("Player", Vector3::zero(), {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 100; ++i)
        Physics::MoveAndSlide(mover, {0.05f, 0, 0.05f});
    Vector3 p = mover->transform->position();
    // The steps ask for 5 m in x altogether, and the limit has no tolerance, so small errors must
    // not add up into the wall. Along z the whole 5 m must arrive.
    EXPECT_LE(p.x, 0.75f);
    EXPECT_GT(p.x, 0.74f);
    EXPECT_NEAR(p.z, 5, 1e-3);
}

TEST_F(PhysicsFixture, TurningTheMoverDoesNotPushItIntoAWall) {
    MakeBox("Wall", {1.5f, 0, 0}, {1, 4, 20});
    BoxCollider* mover = MakeBody("Player", {0.74f, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Turned by 45 degrees, the box's corner would reach 0.25 * 1.414 = 0.354 from its centre, to
    // x = 1.094 and past the face at 1. The expected stop at 0.75 shows that the move uses the
    // unturned half size.
    mover->transform->localRotation = Quaternion::Euler(0, 45, 0);
    MoveResult result = Physics::MoveAndSlide(mover, {0.1f, 0, 0});
    EXPECT_NEAR(mover->transform->position().x, 0.75f, kGap);
    EXPECT_TRUE(result.blocked);
}

TEST_F(PhysicsFixture, AMoverStartingInsideABoxIsPushedOut) {
    MakeBox("Crate", {0.5f, 0, 0}, {1, 1, 1});
    BoxCollider* mover = MakeBody("Player", {-0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
    // The mover reaches x = 0.05 and the crate begins at 0, so they overlap by 0.05. Even a move
    // of zero must resolve that, by the short way back along x.
    Physics::MoveAndSlide(mover, Vector3::zero());
    EXPECT_LE(mover->transform->position().x, -0.25f);
    EXPECT_GT(mover->transform->position().x, -0.25f - kGap);
}

TEST_F(PhysicsFixture, MovingAChildColliderMovesItsBody) {
    MakeBox("Wall", {1.5f, 0, 0}, {1, 4, 20});
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* feet = GameObject::Create("Feet", player->transform);
    feet->transform->localPosition = {0, -0.5f, 0};
    feet->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    // The body has no collider on its own object. The child's box is what meets the wall, and the
    // parent is what has to move.
    MoveResult result = Physics::MoveAndSlide(player->GetComponent<Rigidbody>(), {2, 0, 0});
    ExpectNear(player->transform->position(), {0.75f, 0, 0}, kGap);
    ExpectNear(result.motion, {0.75f, 0, 0}, kGap);
}

TEST_F(PhysicsFixture, FallingBodyLandsAndRestsWhileAKinematicOneStays) {
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = MakeBox("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    auto* body = crate->gameObject->AddComponent<Rigidbody>();
    BoxCollider* held = MakeBody("Held", {3, 2, 0}, {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 120; ++i)
        Engine::Step(kStep);
    // The floor's top is at 0, so the crate rests with its centre at half its height, 0.25.
    EXPECT_NEAR(crate->transform->position().y, 0.25f, kGap);
    EXPECT_NEAR(body->velocity.y, 0, 1e-3);
    EXPECT_FLOAT_EQ(held->transform->position().y, 2);

    Time::timeScale = 0; // paused: nothing falls
    body->gameObject->transform->localPosition = {0, 2, 0};
    Engine::Step(kStep);
    EXPECT_FLOAT_EQ(crate->transform->position().y, 2);
}
