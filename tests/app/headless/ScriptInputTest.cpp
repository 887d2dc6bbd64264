// Keys and gamepads as a script drives them, through the same InputRouter as the window, on
// the kit's player in a bare arena.
#include "app/PlayerInPlayFixture.hpp"
#include "app/headless/ScriptRunner.hpp"
#include "engine/platform/Debug.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {
struct ScriptInputTest : PlayerInPlayFixture {
    CapturingLogSink log;

    // The base fixture has to build the player before the step, because that frame runs on what it
    // made. Scripts then start from a player that has already lived through one frame.
    void SetUp() override {
        PlayerInPlayFixture::SetUp();
        Engine::Step(1.0f / 60);
    }

    // Each call gets a new runner, but the player and the scene outlive it, so a later script in
    // the same test goes on from where the last one stopped. No script here takes a shot, so the
    // callback is only there to complete the constructor.
    std::string Run(const std::string& script) {
        std::ostringstream out;
        ScriptRunner runner(out, log, [](const std::string&) { return std::string(); });
        runner.Run(ParseScript(script));
        return out.str();
    }
    float Forward() const { return parts.player->transform->position().z; }
};

struct LayoutCase {
    const char* layout;
    const char* label;
    bool walks;
};

class WalkingKey : public ScriptInputTest, public ::testing::WithParamInterface<LayoutCase> {};

// The wait of one second carries a walking player about 5 units along z. W on azerty is the key in
// the place of Z, which moves nobody, so that case must stay at 0.
TEST_P(WalkingKey, TheKeyInTheForwardPlaceWalksWhateverItsLabel) {
    const LayoutCase& c = GetParam();
    Run(std::string("key-layout ") + c.layout + "\npress " + c.label + "\nwait 1\nrelease " +
        c.label + "\n");
    if (c.walks)
        EXPECT_NEAR(Forward(), 5.0f, 0.3f) << c.layout << " " << c.label;
    else
        EXPECT_NEAR(Forward(), 0.0f, 1e-4f) << c.layout << " " << c.label;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// hence azerty_Z and azerty_W.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WalkingKey,
    ::testing::Values(LayoutCase{"us", "W", true}, LayoutCase{"azerty", "Z", true},
                      LayoutCase{"azerty", "W", false}, LayoutCase{"qwertz", "W", true}),
    [](const auto& test) { return std::string(test.param.layout) + "_" + test.param.label; });

// The place is added in brackets only where it differs from the label, so Space has none.
TEST_F(ScriptInputTest, ALayoutNamesItsKeysByTheirLabels) {
    EXPECT_EQ(Run("key-layout azerty\ntap Z\ntap Space\n"),
              "keyboard layout azerty\ntapped Z (at W)\ntapped Space\n");
    EXPECT_EQ(Run("key-layout dvorak\n"),
              "line 1: unknown keyboard layout dvorak (known: us, azerty, qwertz)\n");
    EXPECT_EQ(Run("press Hyperdrive\n"), "line 1: unknown key Hyperdrive\n");
}

TEST_F(ScriptInputTest, TheRightStickLooksAndTheTriggerFires) {
    auto* weapons = parts.player->GetComponent<PlayerWeapons>();
    const int clip = weapons->AmmoInClip();
    EXPECT_EQ(Run("pad-axis rightx 1\npad-axis righttrigger 1\nframes 30\n"
                  "pad-axis righttrigger 0\npad-axis rightx 0\n"),
              "pad axis rightx = 1\npad axis righttrigger = 1\nran 30 frames\n"
              "pad axis righttrigger = 0\npad axis rightx = 0\n");
    EXPECT_LT(weapons->AmmoInClip(), clip) << "the trigger fires";
    auto* input = parts.player->GetComponent<InputControl>();
    // The script's last two lines run no frame, so this step lets the player read the centred
    // stick.
    Engine::Step(1.0f / 60);
    EXPECT_EQ(input->lookX, 0) << "the stick at rest looks nowhere";
    Run("pad-axis rightx 1\nframes 1\n");
    EXPECT_NEAR(input->lookX, input->padLookSpeed / 60, 1e-3f) << "full tilt, one frame's turn";
}

TEST_F(ScriptInputTest, PadCommandsCheckTheirNames) {
    EXPECT_EQ(Run("pad a\n"), "tapped pad a\n");
    EXPECT_EQ(Run("pad-press rightshoulder\npad-release rightshoulder\n"),
              "pressed pad rightshoulder\nreleased pad rightshoulder\n");
    EXPECT_EQ(Run("pad z\n"), "line 1: unknown pad button z\n");
    EXPECT_EQ(Run("pad-axis sideways 1\n"), "line 1: unknown pad axis sideways\n");
    // A trigger has no negative side, so -1 is refused here although a stick may go that far.
    EXPECT_EQ(Run("pad-axis lefttrigger -1\n"),
              "line 1: pad-axis lefttrigger takes a value from 0 to 1\n");
    EXPECT_EQ(Run("pad-axis leftx\n"), "line 1: pad-axis needs an axis name and a value\n");
}
} // namespace
