// A gamepad through SDL's own event path: SDL's virtual joystick stands in for the device.
#include "app/input/GamepadInput.hpp"

#include "app/PlayerInPlayFixture.hpp"
#include "engine/ui/InputRouter.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <gtest/gtest.h>

namespace {
// Owns the whole chain from SDL device to player, so that a test only has to move the virtual
// stick and look at the game.
struct GamepadInputTest : PlayerInPlayFixture {
    InputRouter router;
    // Works on the router above it. Members are destroyed in reverse order, so it would go first
    // even without the reset in TearDown.
    std::unique_ptr<GamepadInput> pads;
    int device = -1;
    SDL_Joystick* stick = nullptr;

    void SetUp() override {
        PlayerInPlayFixture::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        pads = std::make_unique<GamepadInput>(router);
    }
    void TearDown() override {
        // Closes the stick, then detaches the device, then drops the pads, and shuts SDL down last
        // because all of them still need it. The checks cover tests that never plugged in or have
        // already unplugged.
        if (stick) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        pads.reset();
        SDL_Quit();
        PlayerInPlayFixture::TearDown();
    }

    // Attaches a virtual pad and opens it for writing. The closing Pump lets GamepadInput receive
    // the event for the new device.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // As many axes and buttons as SDL's controller enums have, so the enum values used in the
        // tests serve as indexes.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        Pump();
    }
    void Unplug() {
        SDL_JoystickClose(stick);
        // Cleared so that TearDown doesn't close or detach a second time.
        stick = nullptr;
        SDL_JoystickDetachVirtual(device);
        device = -1;
        Pump();
    }
    // What the window's event loop does with SDL's events, then one frame.
    void Pump() {
        // All waiting events are handled before the frame, so the game sees a change in the same
        // Pump.
        SDL_Event e;
        while (SDL_PollEvent(&e))
            pads->Handle(e);
        Engine::Step(1.0f / 60);
    }
    void Tilt(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(stick, axis, value);
        Pump();
    }
};

TEST_F(GamepadInputTest, TheRightStickLooksAndTheRightTriggerFires) {
    PlugIn();
    EXPECT_EQ(pads->connected(), 1);
    auto* input = parts.player->GetComponent<InputControl>();
    auto* weapons = parts.player->GetComponent<PlayerWeapons>();
    const int clip = weapons->AmmoInClip();
    Tilt(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    EXPECT_NEAR(input->lookX, input->padLookSpeed / 60, 1e-3f);
    // SDL's vertical axis is negative when the stick is pushed away, while the game looks up with
    // positive values.
    Tilt(SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    EXPECT_GT(input->lookY, 0) << "pushed away looks up";
    Tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_TRUE(input->fireHold);
    for (int i = 0; i < 20; ++i)
        Pump();
    EXPECT_LT(weapons->AmmoInClip(), clip);
}

TEST_F(GamepadInputTest, UnpluggingLetsGoOfWhatThePadHeld) {
    PlugIn();
    // Setting the button sends nothing yet; the Tilt on the next line pumps both changes through.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    // The button and stick are never let go by the test, so their release must come from the
    // removal alone.
    Unplug();
    EXPECT_EQ(pads->connected(), 0);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    PlugIn();
    EXPECT_EQ(pads->connected(), 1) << "a pad plugged in again works again";
}
} // namespace
