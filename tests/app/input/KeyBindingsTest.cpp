/*
 * Checks how named keys turn into the buttons and axes the game reads. The fixture's tests change
 * key state on a KeyBindings, step the engine one frame and then read the outcome, mostly through
 * Input. A separate table covers the spelling of key names and needs no engine.
 */
#include "app/input/KeyBindings.hpp"

#include "app/AppFixture.hpp"
#include "app/input/KeyNames.hpp"

#include <gtest/gtest.h>

namespace {
struct KeyBindingsTest : AppFixture {
    KeyBindings keys;
    void Frame() { Engine::Step(1.0f / 60); }
};

TEST_F(KeyBindingsTest, KeysPressTheButtonsTheGameReads) {
    const std::pair<const char*, const char*> cases[] = {
        {"MouseLeft", "Fire1"}, {"MouseRight", "Fire2"}, {"Space", "Jump"}, {"R", "Reload"},
        {"Escape", "Pause"},    {"H", "Heal"},           {"1", "Weapon1"},  {"6", "Weapon6"},
    };
    for (auto [key, button] : cases) {
        keys.SetKey(key, true);
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(button)) << key;
        EXPECT_TRUE(Input::GetKey(key)) << key;
        keys.SetKey(key, false);
        Frame();
        EXPECT_FALSE(Input::GetButton(button)) << key;
    }
}

TEST_F(KeyBindingsTest, MoveKeysAddUpOnTheAxes) {
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel, as W and S give 1 - 1 = 0, but two keys for the same side count once:
    // D with Right stays at 1 and does not reach 2.
    const Case cases[] = {
        {{"W"}, 0, 1},      {{"S"}, 0, -1},         {{"A", "W"}, -1, 1}, {{"Right", "Up"}, 1, 1},
        {{"W", "S"}, 0, 0}, {{"D", "Right"}, 1, 0}, // two for one side
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        for (const char* key : c.held)
            keys.SetKey(key, true);
        Frame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.held.size();
        // Without this, W from the first case would still be down in the second and cancel S to 0.
        keys.ReleaseAll();
    }
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(KeyBindingsTest, LettingGoOfEverythingReleasesButtonsAndStopsWalking) {
    keys.SetKey("W", true);
    keys.SetKey("MouseLeft", true);
    Frame();
    keys.ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    // The release has to show up as an event of its own, not just as a button that is no longer
    // down.
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(keys.IsHeld("W"));
}

TEST(KeyNames, EverySpellingBecomesSdlsName) {
    // Case does not matter on the way in. An unknown name and an empty one both give an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"w", "W"},
        {"W", "W"},
        {"space", "Space"},
        {"escape", "Escape"},
        {"up", "Up"},
        {"F12", "F12"},
        {"1", "1"},
        {"mouseleft", "MouseLeft"},
        {"MouseRight", "MouseRight"},
        {"nokey", ""},
        {"", ""},
    };
    for (auto [given, canonical] : cases)
        EXPECT_EQ(CanonicalKeyName(given), canonical) << given;
}
} // namespace
