/*
 * Feeds raw axis and button state into the static Input store, steps the engine once and reads the
 * values InputControl derived for that frame. A second step with no new input then tells lasting
 * state, such as a held button, from one-frame values such as presses and look deltas.
 */
#include "kit/shooter/InputControl.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Input.hpp"

#include <gtest/gtest.h>

namespace {
struct InputControlTest : ::testing::Test {
    InputControl* input = nullptr;
    void SetUp() override {
        Engine::Reset();
        // Input is static, so without this a button left down by one test could still be down in
        // the next.
        Input::ResetAll();
        input = GameObject::Create("Player")->AddComponent<InputControl>();
    }
    void TearDown() override {
        Input::ResetAll();
        Engine::Reset();
    }
};
} // namespace

TEST_F(InputControlTest, PixelDeltasBecomeLookDegreesForOneFrame) {
    Input::AddAxisDelta("Mouse X", 20);
    Input::AddAxisDelta("Mouse Y", -10);
    Input::AddAxisDelta("Touch X", 10);
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(input->lookX, 20 * input->mouseLookScale + 10 * input->touchLookScale);
    EXPECT_FLOAT_EQ(input->lookY, -10 * input->mouseLookScale);
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(input->lookX, 0);
    EXPECT_FLOAT_EQ(input->lookY, 0);
}

TEST_F(InputControlTest, ButtonsAxesAndSlotKeys) {
    Input::SetAxis("Horizontal", -1);
    Input::SetAxis("Vertical", 0.5f);
    Input::SetButton("Fire1", true);
    Input::SetButton("Fire2", true);
    Input::SetButton("Reload", true);
    Input::SetButton("Pause", true);
    // Key names count from 1 and slots from 0, so Weapon3 gives slot 2; -1 means no slot key was
    // pressed in this frame.
    Input::SetButton("Weapon3", true);
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(input->moveX, -1);
    EXPECT_FLOAT_EQ(input->moveY, 0.5f);
    EXPECT_TRUE(input->fireHold && input->firePress && input->aimHold);
    EXPECT_TRUE(input->reloadPress && input->pausePress);
    EXPECT_EQ(input->slotPress, 2);
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(input->fireHold);
    EXPECT_FALSE(input->firePress || input->reloadPress || input->pausePress);
    EXPECT_EQ(input->slotPress, -1);
}
