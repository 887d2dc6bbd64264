#include "game/state/ControlBindings.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/state/Prefs.hpp"

#include <gtest/gtest.h>

namespace {
struct ControlBindingsTest : ::testing::Test {
    CapturingLogSink log;
    void SetUp() override {
        Engine::Reset();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    // What the game does at every start.
    static void Start() { ControlBindings::Install(DefaultControls()); }
    static std::string KeyOf(const std::string& action) { return InputMap::Find(action)->key; }
    static std::string PadOf(const std::string& action) {
        return InputMap::Find(action)->padButton;
    }
};

TEST_F(ControlBindingsTest, AFreshStoreGivesTheDefaultsAndStoresNothing) {
    Start();
    EXPECT_EQ(KeyOf("MoveForward"), "W");
    EXPECT_EQ(PadOf("Fire1"), "righttrigger");
    EXPECT_FALSE(Prefs::KeyBindings.Exists());
    EXPECT_FALSE(ControlBindings::damaged());
}

TEST_F(ControlBindingsTest, ARebindAndItsSwapSurviveARestart) {
    Start();
    EXPECT_EQ(InputMap::Bind(BindingSlot::Key, "Jump", "R"), "Reload");
    EXPECT_EQ(InputMap::Bind(BindingSlot::PadButton, "Heal", "a"), "Jump");
    Start();
    EXPECT_EQ(KeyOf("Jump"), "R");
    EXPECT_EQ(KeyOf("Reload"), "Space");
    EXPECT_EQ(PadOf("Heal"), "a");
    EXPECT_EQ(PadOf("Jump"), "y");
    EXPECT_EQ(KeyOf("MoveForward"), "W") << "the rest stays as it was";
}

TEST_F(ControlBindingsTest, ResetBringsBackTheDefaultsForTheNextStartToo) {
    Start();
    InputMap::Bind(BindingSlot::Key, "Jump", "J");
    InputMap::ResetToDefaults();
    Start();
    EXPECT_EQ(KeyOf("Jump"), "Space");
}

TEST_F(ControlBindingsTest, ADamagedTableGivesTheDefaultsAndSaysSo) {
    const char* damaged[] = {
        "{not json", "[\"W\", \"S\"]", "{\"Jump\": 5}",
        "{\"Jump\": \"W\", \"MoveForward\": \"W\"}", // one key for two actions
    };
    for (const char* text : damaged) {
        Prefs::KeyBindings.Set(text);
        Prefs::PadBindings.Set("{\"Jump\": \"x\"}");
        log.lines.clear();
        Start();
        EXPECT_TRUE(ControlBindings::damaged()) << text;
        EXPECT_EQ(KeyOf("Jump"), "Space") << text;
        EXPECT_EQ(KeyOf("MoveForward"), "W") << text;
        EXPECT_EQ(PadOf("Jump"), "x") << "the pad's own table still holds";
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines[0].text,
                  "Controls: the saved KeyBindings cannot be read; using the default controls");
    }
}

TEST_F(ControlBindingsTest, AStoredTableOnlyNeedsTheActionsItMoves) {
    // A table from before an action existed, and one naming an action no longer known.
    Prefs::KeyBindings.Set("{\"Jump\": \"Left Shift\", \"Teleport\": \"T\"}");
    Start();
    EXPECT_FALSE(ControlBindings::damaged());
    EXPECT_EQ(KeyOf("Jump"), "Left Shift");
    EXPECT_EQ(KeyOf("Sprint"), "") << "its default went to the stored action";
    EXPECT_EQ(KeyOf("Reload"), "R");
}
// Places that are no key or button there is: the action keeps its default, the rest of the
// table holds, and the log and the Controls screen say so. A table stored as another type is
// a table that cannot be read.
TEST_F(ControlBindingsTest, UnknownPlacesKeepTheirActionsDefaultAndSaySo) {
    InputMap::keyExists = [](const std::string& key) { return key != "NoSuchKey"; };
    struct Case {
        const char* name;
        PrefValue keys, pads;
        std::string jumpKey, jumpPad, healPad, logged;
    };
    const Case cases[] = {
        {"an unknown key", std::string(R"({"Jump":"NoSuchKey","Reload":"T"})"), std::string(),
         "Space", "a", "y",
         "Controls: the saved KeyBindings give no known place to Jump; they "
         "keep their defaults"},
        {"a pad button named as a key", std::string(),
         std::string(R"({"Jump":"Space","Heal":"a"})"), "Space", "", "a",
         "Controls: the saved PadBindings give no known place to Jump; they "
         "keep their defaults"},
        {"a key name of 5 MB", std::string(R"({"Jump":")" + std::string(5 << 20, 'k') + R"("})"),
         std::string(), "Space", "a", "y",
         "Controls: the saved KeyBindings give no known place to Jump; they keep their defaults"},
        {"the table stored as a number", std::int32_t{5}, std::string(), "Space", "a", "y",
         "Controls: the saved KeyBindings cannot be read; using the default controls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        for (const auto& [key, value] :
             {std::pair{"KeyBindings", c.keys}, {"PadBindings", c.pads}}) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                if (!text->empty()) PlayerPrefs::SetString(key, *text);
            } else {
                PlayerPrefs::SetInt(key, std::get<std::int32_t>(value));
            }
        }
        log.lines.clear();
        Start();
        EXPECT_TRUE(ControlBindings::damaged());
        EXPECT_EQ(KeyOf("Jump"), c.jumpKey);
        EXPECT_EQ(PadOf("Jump"), c.jumpPad) << "a default the table gave away goes unbound";
        EXPECT_EQ(PadOf("Heal"), c.healPad);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, c.logged);
    }
    InputMap::keyExists = nullptr;
}
} // namespace
