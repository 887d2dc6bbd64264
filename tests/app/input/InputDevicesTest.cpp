/*
 * Feeds key, pad button and axis names into an InputRouter and checks what the game then reads
 * through Input. The default bindings are loaded before each fixture test, and a frame has to run
 * between feeding an input and reading its button or axis. Other tests rebind actions, let go of
 * everything at once, or check how a stick's raw position is shaped. The last test needs no
 * router: it looks up key labels in the layout tables.
 */
#include "engine/platform/InputDevices.hpp"

#include "app/AppFixture.hpp"
#include "app/input/DesktopKeys.hpp"
#include "app/input/KeyboardLayout.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/ui/InputRouter.hpp"
#include "game/data/DefaultControls.hpp"

#include <gtest/gtest.h>

namespace {
// The game's own bindings, fed the way the window and the script runner feed them.
struct InputDevicesTest : AppFixture {
    InputRouter router;
    // A reference into the router, so it has to be declared after it: members are initialised in
    // the order they are declared.
    InputDevices& keys = router.devices();
    void SetUp() override {
        AppFixture::SetUp();
        InputMap::SetDefaults(DefaultControls());
        Cursor::lockState = CursorLockMode::Locked;
    }
    void Frame() { Engine::Step(1.0f / 60); }
};

TEST_F(InputDevicesTest, KeysPressTheButtonsTheGameReads) {
    const std::pair<const char*, const char*> cases[] = {
        {"MouseLeft", "Fire1"},   {"MouseRight", "Fire2"}, {"Space", "Jump"}, {"R", "Reload"},
        {"Escape", "Pause"},      {"H", "Heal"},           {"1", "Weapon1"},  {"6", "Weapon6"},
        {"Left Shift", "Sprint"}, {"Left Ctrl", "Crouch"},
    };
    // GetButtonDown holds for the frame of the press, so it is read right after that frame. Each
    // key is let go before the next, so that a button cannot be down because of an earlier case.
    for (auto [key, button] : cases) {
        router.Key(key, true);
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(button)) << key;
        EXPECT_TRUE(Input::GetKey(key)) << key;
        router.Key(key, false);
        Frame();
        EXPECT_FALSE(Input::GetButton(button)) << key;
    }
}

TEST_F(InputDevicesTest, MoveKeysAddUpOnTheAxes) {
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel to 0, and two keys for the same side still give 1, not 2. The last case
    // holds nothing and so shows that the case before it left nothing behind.
    const Case cases[] = {
        {{"W"}, 0, 1},      {{"S"}, 0, -1},         {{"A", "W"}, -1, 1}, {{"Right", "Up"}, 1, 1},
        {{"W", "S"}, 0, 0}, {{"D", "Right"}, 1, 0}, // two for one side
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // All keys of a case go down before the one frame, so the axis is worked out from the
        // whole set.
        for (const char* key : c.held)
            router.Key(key, true);
        Frame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.held.size();
        router.ReleaseAll();
    }
    // Releasing reaches the axes only with the next frame, so one more is run before the final
    // check.
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// Covers a key, a mouse button and a pad button together. The game must see an ordinary release,
// with GetButtonUp set for that frame, and not just a button that is no longer held.
TEST_F(InputDevicesTest, LettingGoOfEverythingReleasesButtonsAndStopsWalking) {
    router.Key("W", true);
    router.Key("MouseLeft", true);
    router.PadButton("a", true);
    Frame();
    router.ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(keys.IsHeld("W"));
}

// The new binding works at once on the existing router, and the old key must stop working for the
// action.
TEST_F(InputDevicesTest, ARebindMovesTheActionToItsNewPlace) {
    InputMap::Bind(BindingSlot::Key, "Jump", "J");
    router.Key("Space", true);
    Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    router.Key("J", true);
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
}

// A key place serves one action at a time, so giving Up to Jump takes it off the Vertical axis;
// otherwise the player would walk with each jump.
TEST_F(InputDevicesTest, AnArrowGivenToAnotherActionNoLongerMoves) {
    InputMap::Bind(BindingSlot::Key, "Jump", "Up");
    router.Key("Up", true);
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputDevicesTest, TheWindowGoesByTheKeysPlaceNotItsLetter) {
    // A French keyboard's Z sends the place W with the symbol z.
    SDL_Keysym azertyZ{};
    azertyZ.scancode = SDL_SCANCODE_W;
    azertyZ.sym = SDLK_z;
    // Only the scancode is handed on. The symbol z is set to show that it has no say in the
    // result.
    router.Key(DesktopKeyPlace(azertyZ.scancode), true);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(InputDevicesTest, PadButtonsAndTriggersPressTheirActions) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "Jump"},
        {"x", "Reload"},
        {"y", "Heal"},
        {"b", "Crouch"},
        {"leftstick", "Sprint"},
        {"start", "Pause"},
        {"rightshoulder", "NextWeapon"},
        {"leftshoulder", "PreviousWeapon"},
    };
    for (auto [button, action] : cases) {
        router.PadButton(button, true);
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(action)) << button;
        router.PadButton(button, false);
        Frame();
        EXPECT_FALSE(Input::GetButton(action)) << button;
    }
    router.PadAxis("righttrigger", 0.4f);
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1")) << "a trigger counts from half way";
    router.PadAxis("righttrigger", 0.9f);
    router.PadAxis("lefttrigger", 1);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    // Lets go of both triggers without an axis event bringing them back to 0.
    router.ReleasePad();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1") || Input::GetButton("Fire2"));
}

TEST_F(InputDevicesTest, SticksRestInsideTheirDeadZoneAndReachFullTilt) {
    struct Case {
        Vector2 stick;
        float curve;
        Vector2 shaped;
    };
    // The numbers follow from a dead zone of 0.2: a tilt of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) =
    // 0.5, and a curve of 2 squares that to 0.25. A tilt of 0.15 lies inside the zone and gives 0,
    // and a length of 2 is held at 1.
    const Case cases[] = {
        {{0.15f, 0}, 1, {0, 0}},    // resting
        {{0, -1}, 1, {0, -1}},      // full tilt
        {{0.6f, 0}, 1, {0.5f, 0}},  // half way past the dead zone
        {{0.6f, 0}, 2, {0.25f, 0}}, // the look's gentler curve
        {{2, 0}, 1, {1, 0}},        // beyond the rim
    };
    for (const Case& c : cases) {
        Vector2 shaped = InputDevices::Shaped(c.stick, c.curve);
        EXPECT_NEAR(shaped.x, c.shaped.x, 1e-5f) << c.stick.x << " " << c.curve;
        EXPECT_NEAR(shaped.y, c.shaped.y, 1e-5f) << c.stick.y << " " << c.curve;
    }
}

TEST_F(InputDevicesTest, TheLeftStickMovesAndTheRightStickLooks) {
    router.PadAxis("lefty", 1);
    router.PadAxis("rightx", -1);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad X"), -1);
    // A tilt of 0.1 is inside the dead zone, so both axes must read exactly 0 and a worn stick
    // does not make the player drift.
    router.PadAxis("lefty", 0.1f);
    router.PadAxis("rightx", 0.1f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad X"), 0);
}

TEST(KeyboardLayout, LabelsFindTheirPlaces) {
    struct Case {
        const char* layout;
        const char* label;
        const char* place;
    };
    // Labels match in any case, and an unknown or empty one gives an empty place. Names that a
    // layout does not move, such as Space, stand for themselves. Places carry the US names, so M
    // on azerty sits at the semicolon.
    const Case cases[] = {
        {"us", "w", "W"},
        {"us", "W", "W"},
        {"us", "space", "Space"},
        {"us", "escape", "Escape"},
        {"us", "up", "Up"},
        {"us", "F12", "F12"},
        {"us", "1", "1"},
        {"us", "mouseleft", "MouseLeft"},
        {"us", "left shift", "Left Shift"},
        {"us", "nokey", ""},
        {"us", "", ""},
        {"azerty", "Z", "W"},
        {"azerty", "z", "W"},
        {"azerty", "A", "Q"},
        {"azerty", "W", "Z"},
        {"azerty", "M", ";"},
        {"azerty", "Space", "Space"},
        {"qwertz", "Z", "Y"},
        {"qwertz", "Y", "Z"},
    };
    for (const Case& c : cases) {
        const KeyboardLayout* layout = KeyboardLayout::Named(c.layout);
        // An unknown layout gives a null pointer, so the test has to stop here before the next
        // line uses it.
        ASSERT_NE(layout, nullptr) << c.layout;
        EXPECT_EQ(layout->PlaceOf(c.label), c.place) << c.layout << " " << c.label;
    }
    EXPECT_EQ(KeyboardLayout::Named("azerty")->LabelOf("W"), "Z");
    EXPECT_EQ(KeyboardLayout::Named("azerty")->LabelOf("Space"), "Space");
    EXPECT_EQ(KeyboardLayout::Named("dvorak"), nullptr);
}
} // namespace
