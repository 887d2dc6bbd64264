#include "ShooterFixture.hpp"

namespace {
struct PlayerMotorTest : ShooterFixture {};
} // namespace

TEST_F(PlayerMotorTest, WalksAlongTheViewHeading) {
    MakeArena();
    Engine::Step(1.0f / 60);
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
    EXPECT_LT(p.z, 2 - 0.2f - 0.3f + 0.01f) << "never inside the wall";
    EXPECT_GT(p.x, 4.0f) << "keeps moving along it";
}

TEST_F(PlayerMotorTest, JumpsAndLands) {
    MakeArena();
    StepSeconds(0.2f);
    Input::SetButton("Jump", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Jump", false);
    float highest = 0;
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
