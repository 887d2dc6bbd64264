/*
 * Checks rebinding of keys and pad buttons, listening for the next press, and the labels shown for
 * places. InputMap is static, so each test starts from the same four default actions, and TearDown
 * drops a listener that is still waiting. The main rule under test is that a place belongs to one
 * action at a time: a single Bind swaps on a clash, while Apply takes or refuses a whole table.
 */
#include "engine/platform/InputMap.hpp"

#include <gtest/gtest.h>

namespace {
struct InputMapTest : ::testing::Test {
    void SetUp() override {
        // Of the four actions this one alone has a second key, "Up", and Heal below starts without
        // a key; the tests for clashes rely on both.
        InputAction forward{"MoveForward", "Move forward", "W", "", "Vertical", 1, "Up"};
        InputMap::SetDefaults({forward,
                               {"Jump", "Jump", "Space", "a", "", 0, ""},
                               {"Reload", "Reload", "R", "x", "", 0, ""},
                               {"Heal", "Heal", "", "y", "", 0, ""}});
    }
    void TearDown() override { InputMap::StopListening(); }
    // The action must be one of those set up above, because the result of Find is used unchecked.
    static std::string Key(const char* action) { return InputMap::Find(action)->key; }
    static std::string At(const char* place) {
        const InputAction* a = InputMap::ActionAt(BindingSlot::Key, place);
        return a ? a->name : "";
    }
};

TEST_F(InputMapTest, AClashSwapsTheTwoActionsPlaces) {
    int changes = 0;
    EventToken token = InputMap::OnChanged.Add([&] { ++changes; });
    // Bind returns the action that lost its place, or "" if none did. Jump takes R from Reload and
    // hands over its old Space.
    EXPECT_EQ(InputMap::Bind(BindingSlot::Key, "Jump", "R"), "Reload");
    EXPECT_EQ(Key("Jump"), "R");
    EXPECT_EQ(Key("Reload"), "Space");
    EXPECT_EQ(InputMap::Bind(BindingSlot::Key, "Heal", "R"), "Jump");
    EXPECT_EQ(Key("Jump"), "") << "Heal had no key to give";
    EXPECT_EQ(InputMap::Bind(BindingSlot::Key, "Heal", "R"), "") << "already there";
    // The third Bind changed nothing and so raised no event.
    EXPECT_EQ(changes, 2);
    // The callback refers to a local variable and must be gone before the test ends. Removing it
    // here also keeps the reset out of the count.
    InputMap::OnChanged.Remove(token);
    InputMap::ResetToDefaults();
    EXPECT_EQ(Key("Jump"), "Space");
}

TEST_F(InputMapTest, TheSecondKeyGivesWayToABinding) {
    EXPECT_EQ(At("Up"), "MoveForward");
    // "Up" moves to Jump, and MoveForward gives up only its second key; its main key W stays.
    InputMap::Bind(BindingSlot::Key, "Jump", "Up");
    EXPECT_EQ(At("Up"), "Jump");
    EXPECT_EQ(Key("MoveForward"), "W");
}

TEST_F(InputMapTest, ApplyTakesAWholeTableOrNothing) {
    // Two actions on J make the table contradictory, so even the entry for Jump is not applied.
    EXPECT_FALSE(InputMap::Apply(BindingSlot::Key, {{"Jump", "J"}, {"Reload", "J"}}));
    EXPECT_EQ(Key("Jump"), "Space");
    // The unknown action is skipped without failing the table. Unlike Bind, Apply does not swap:
    // Reload is not in the table and loses R, but does not get Jump's Space. Pad buttons are
    // untouched, as the slot is Key.
    EXPECT_TRUE(InputMap::Apply(BindingSlot::Key, {{"Jump", "R"}, {"Unknown", "Q"}}));
    EXPECT_EQ(Key("Jump"), "R");
    EXPECT_EQ(Key("Reload"), "") << "its default went to the table's action";
    EXPECT_EQ(InputMap::Places(BindingSlot::PadButton).at("Heal"), "y");
}

TEST_F(InputMapTest, ListeningTakesTheNextPressOnceAndEscapeCancels) {
    std::vector<std::string> heard;
    InputMap::Listen(BindingSlot::Key, [&](const std::string& p) { heard.push_back(p); });
    // A press for the other slot is refused and leaves the listener waiting, so the J that follows
    // is still heard.
    EXPECT_FALSE(InputMap::Offer(BindingSlot::PadButton, "a")) << "a pad press is not a key";
    EXPECT_TRUE(InputMap::Offer(BindingSlot::Key, "J"));
    EXPECT_FALSE(InputMap::Offer(BindingSlot::Key, "K"));
    InputMap::Listen(BindingSlot::Key, [&](const std::string& p) { heard.push_back(p); });
    // Escape is consumed like any press, but the listener gets "" instead of a place to bind.
    EXPECT_TRUE(InputMap::Offer(BindingSlot::Key, "Escape"));
    EXPECT_EQ(heard, (std::vector<std::string>{"J", ""}));
}

TEST_F(InputMapTest, LabelsComeFromTheLayoutWithPlainFallbacks) {
    // An empty answer from the layout means it has no label, and the fallback is used: a built-in
    // text for the mouse button, or the place's own name as for Space.
    InputMap::keyLabel = [](const std::string& place) { return place == "W" ? "Z" : ""; };
    EXPECT_EQ(InputMap::KeyLabel("W"), "Z");
    EXPECT_EQ(InputMap::KeyLabel("Space"), "Space");
    EXPECT_EQ(InputMap::KeyLabel("MouseLeft"), "Left mouse");
    EXPECT_EQ(InputMap::KeyLabel(""), InputMap::Unbound);
    EXPECT_EQ(InputMap::PadLabel("righttrigger"), "RT");
    // TearDown does not clear this hook, so it is removed here to keep it from later tests.
    InputMap::keyLabel = nullptr;
}
} // namespace
