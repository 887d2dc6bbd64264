// A real mouse and a finger turning the game's own look, from the counts and pixels the window
// hands on: the mouse turns a desktop shooter's share at once, the drag eases as it did.
#include "app/input/MouseMotion.hpp"

#include "app/PlayerInPlayFixture.hpp"
#include "app/input/TouchControls.hpp"
#include "game/mission/OptionsFollower.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct MouseMotionTest : AppFixture {
    PlayerParts parts;
    SmoothMouseLook* look = nullptr;

    void SetUp() override {
        AppFixture::SetUp();
        parts = MakePlayer();
        look = parts.view->AddComponent<SmoothMouseLook>();
        parts.player->AddComponent<OptionsFollower>()->look = look;
        for (int i = 0; i < 10; ++i)
            Frame();
    }
    static void Frame() { Engine::Step(1.0f / 60); }
    float Yaw() const {
        const Vector3 f = parts.view->transform->forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
    float Pitch() const { return std::asin(parts.view->transform->forward().y) * Mathf::Rad2Deg; }
};

TEST_F(MouseMotionTest, AtTheDefaultsACountTurnsAboutSevenHundredthsOfADegreeAtOnce) {
    FeedMouseMotion(100, -40);
    Frame();
    EXPECT_NEAR(Yaw(), 7.0f, 0.01f);
    EXPECT_NEAR(Pitch(), 2.8f, 0.01f); // up the desk looks up
    Frame();
    EXPECT_NEAR(Yaw(), 7.0f, 0.01f) << "a movement counts once";
}

TEST_F(MouseMotionTest, ADragKeepsItsScaleAndItsEasingWhileTheMouseIsRaw) {
    TouchControls touch;
    touch.Layout(1000, 500);
    touch.FingerDown(2, {700, 200});
    touch.FingerMove(2, {720, 200});
    Frame();
    const float turn = 20 * parts.player->GetComponent<InputControl>()->touchLookScale * 3;
    EXPECT_NEAR(look->rotationX, turn, 1e-4f);
    EXPECT_NEAR(Yaw(), turn * 0.35f, 0.01f);
}
} // namespace
