/*
 * Drives the player's walking, jumping, sprinting and crouching through simulated input and checks
 * where he ends up. Each test builds the arena, lets the engine run briefly, holds an axis or
 * button for a set time and then reads the player's position or the height of the view. The player
 * starts at the origin facing +z, so a coordinate reads directly as the distance covered, 5 m for
 * a second of plain walking.
 */
#include "kit/shooter/PlayerMotor.hpp"
#include "ShooterFixture.hpp"

namespace {
struct PlayerMotorTest : ShooterFixture {};
} // namespace

TEST_F(PlayerMotorTest, WalksAlongTheViewHeading) {
    MakeArena();
    Engine::Step(1.0f / 60);
    // A heading of 90 degrees turns forward from +z to +x, so the distance shows up in x and z
    // must stay near 0.
    Face(90);
    Input::SetAxis("Vertical", 1);
    StepSeconds(1);
    const Vector3 p = parts.player->transform->position();
    EXPECT_NEAR(p.x, 5.0f, 0.3f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "stays on the floor";
}

TEST_F(PlayerMotorTest, SlidesAlongAWallInsteadOfPassing) {
    MakeArena();
    Wall("Wall", {0, 1.5f, 2}, {20, 3, 0.4f});
    Engine::Step(1.0f / 60);
    Face(45);
    Input::SetAxis("Vertical", 1);
    StepSeconds(2);
    const Vector3 p = parts.player->transform->position();
    // The wall's centre, less half its thickness, less 0.3 m for the player's own half width, with
    // 1 cm of tolerance: 1.51 m.
    EXPECT_LT(p.z, 2 - 0.2f - 0.3f + 0.01f) << "never inside the wall";
    // Two seconds at 5 m/s and 45 degrees give about 7 m along x, so 4 m shows that the wall stops
    // the part of the movement across it and not the rest.
    EXPECT_GT(p.x, 4.0f) << "keeps moving along it";
}

TEST_F(PlayerMotorTest, JumpsAndLands) {
    MakeArena();
    StepSeconds(0.2f);
    Input::SetButton("Jump", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Jump", false);
    float highest = 0;
    // Ninety steps are 1.5 s, enough for the whole jump, so the height read afterwards is that of
    // the landing.
    for (int i = 0; i < 90; ++i) {
        Engine::Step(1.0f / 60);
        highest = std::max(highest, parts.player->transform->position().y);
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_NEAR(parts.player->transform->position().y, 0.0f, 0.05f);
}

TEST_F(PlayerMotorTest, DeadPlayerDoesNotMove) {
    MakeArena();
    Engine::Step(1.0f / 60);
    parts.fpsPlayer->ApplyDamage(500, {});
    Input::SetAxis("Vertical", 1);
    StepSeconds(1);
    EXPECT_NEAR(parts.player->transform->position().z, 0.0f, 1e-4f);
}

namespace {
struct PaceCase {
    const char* name;
    std::vector<const char*> held;
    float metresInASecond;
};
class PlayerPace : public PlayerMotorTest, public ::testing::WithParamInterface<PaceCase> {};
} // namespace

TEST_P(PlayerPace, SprintRunsCrouchCreepsAndAimingSlowsBoth) {
    const PaceCase& c = GetParam();
    MakeArena();
    Engine::Step(1.0f / 60);
    for (const char* button : c.held)
        Input::SetButton(button, true);
    Input::SetAxis("Vertical", 1);
    StepSeconds(1);
    EXPECT_NEAR(parts.player->transform->position().z, c.metresInASecond, 0.3f);
}

// Held together with sprint, aiming gives 3 m instead of 8, and crouching wins outright with the
// same 2.5 m as a crouch alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPace,
    ::testing::Values(PaceCase{"Walk", {}, 5.0f}, PaceCase{"Sprint", {"Sprint"}, 8.0f},
                      PaceCase{"Crouch", {"Crouch"}, 2.5f},
                      PaceCase{"SprintWhileAiming", {"Sprint", "Fire2"}, 3.0f},
                      PaceCase{"SprintWhileCrouching", {"Sprint", "Crouch"}, 2.5f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerMotorTest, SprintingBackwardsIsWalking) {
    MakeArena();
    Engine::Step(1.0f / 60);
    Input::SetButton("Sprint", true);
    Input::SetAxis("Vertical", -1);
    StepSeconds(1);
    EXPECT_NEAR(parts.player->transform->position().z, -5.0f, 0.3f);
    EXPECT_FALSE(parts.player->GetComponent<PlayerMotor>()->IsSprinting());
}

TEST_F(PlayerMotorTest, ACrouchLowersTheViewUntilItIsLetGo) {
    MakeArena();
    Engine::Step(1.0f / 60);
    // Measured once the arena has run a step, so the test depends on crouchDrop and not on a
    // particular eye height.
    const float standing = parts.view->transform->localPosition.y;
    Input::SetButton("Crouch", true);
    // Half a second lets the view finish moving, which the tight tolerance below relies on.
    StepSeconds(0.5f);
    auto* motor = parts.player->GetComponent<PlayerMotor>();
    EXPECT_TRUE(motor->IsCrouching());
    EXPECT_NEAR(parts.view->transform->localPosition.y, standing - motor->crouchDrop, 1e-4f);
    Input::SetButton("Crouch", false);
    StepSeconds(0.5f);
    EXPECT_NEAR(parts.view->transform->localPosition.y, standing, 1e-4f);
}
