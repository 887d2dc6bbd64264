/*
 * Checks how fingers become stick, look, fire and aim input. A finger is known by its id from down
 * through move to up, and its effect is read from Input after one engine step. Positions lie in a
 * 1000 x 500 layout whose y grows downwards; where a finger lands, and which fingers are already
 * down, decides what it controls.
 */
#include "app/input/TouchControls.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

namespace {
struct TouchControlsTest : AppFixture {
    TouchControls touch;
    void SetUp() override {
        AppFixture::SetUp();
        touch.Layout(1000, 500);
    }
    void Frame() { Engine::Step(1.0f / 60); }
};

TEST_F(TouchControlsTest, TheStickComesToTheThumbAndWalksWhereItIsPushed) {
    touch.FingerDown(1, {200, 300});
    EXPECT_EQ(touch.stickBase().center, Vector2(200, 300));
    float r = touch.stickBase().radius;
    touch.FingerMove(1, {200 + r, 300}); // full right
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    // Three radii away, yet the axis reads 1 and not 3.
    touch.FingerMove(1, {200, 300 - 3 * r}); // far up: held at the rim, walks forwards
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-6f);
    touch.FingerUp(1);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(TouchControlsTest, ADragOnTheRightLooksAroundByPixels) {
    touch.FingerDown(2, {700, 200});
    touch.FingerMove(2, {730, 190});
    // The finger went 730 - 700 = 30 to the right and 200 - 190 = 10 up, and the axes carry those
    // pixels unscaled.
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch Y"), 10); // up the screen looks up
    Frame();
    EXPECT_EQ(Input::GetAxis("Touch X"), 0); // a movement counts once
}

TEST_F(TouchControlsTest, FireAndAimAreHeldWhileTheirFingerIsDown) {
    touch.FingerDown(3, touch.fireButton().center);
    touch.FingerDown(4, touch.aimButton().center);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    EXPECT_TRUE(touch.firing());
    // Lets go only of what finger 3 held; aiming belongs to finger 4 and goes on.
    touch.FingerUp(3);
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    touch.ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire2"));
}

TEST_F(TouchControlsTest, ASecondFingerOnTheLeftLooksInsteadOfTakingTheStick) {
    touch.FingerDown(1, {100, 300});
    // Finger 1 already owns the stick, so this one looks by 320 - 300 = 20 and the stick's base
    // stays put.
    touch.FingerDown(2, {300, 300});
    touch.FingerMove(2, {320, 300});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 20);
    EXPECT_EQ(touch.stickBase().center, Vector2(100, 300));
}
} // namespace
