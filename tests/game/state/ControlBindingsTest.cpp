/*
 * Checks how saved key and pad bindings are laid over the default controls each time
 * ControlBindings::Install runs. Tests write tables into an in-memory preference store, or rebind
 * through InputMap, then call Start and read the resulting places back. Calling Start again on the
 * same store stands for a restart, so a second result can only be right if the first change was
 * saved. The tests also follow the damaged flag and the error lines in the log.
 */
#include "game/state/ControlBindings.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/state/Prefs.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
struct ControlBindingsTest : ::testing::Test {
    CapturingLogSink log;
    void SetUp() override {
        Engine::Reset();
        // Each test gets its own empty store, so no saved bindings leak in from another test or
        // from the machine.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    // What the game does at every start.
    static void Start() { ControlBindings::Install(DefaultControls()); }
    // The result of Find is dereferenced directly, so the action must be one the map knows.
    static std::string KeyOf(const std::string& action) { return InputMap::Find(action)->key; }
    static std::string PadOf(const std::string& action) {
        return InputMap::Find(action)->padButton;
    }
};

TEST_F(ControlBindingsTest, AFreshStoreGivesTheDefaultsAndStoresNothing) {
    Start();
    EXPECT_EQ(KeyOf("MoveForward"), "W");
    EXPECT_EQ(PadOf("Fire1"), "righttrigger");
    // Starting must not write the defaults, or a table would exist that the player never asked
    // for.
    EXPECT_FALSE(Prefs::KeyBindings.Exists());
    EXPECT_FALSE(ControlBindings::damaged());
}

TEST_F(ControlBindingsTest, ARebindAndItsSwapSurviveARestart) {
    Start();
    // Bind returns the action that held the place before, and the two swap: Jump takes R from
    // Reload, and Reload gets Space, the old key of Jump.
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
    // The rebind to J was saved before the reset, so without the reset reaching the store this
    // start would bring J back.
    Start();
    EXPECT_EQ(KeyOf("Jump"), "Space");
}

TEST_F(ControlBindingsTest, ADamagedTableGivesTheDefaultsAndSaysSo) {
    const char* damaged[] = {
        "{not json",
        "[\"W\", \"S\"]",
        "{\"Jump\": 5}",
        "{\"Jump\": \"W\", \"MoveForward\": \"W\"}", // one key for two actions
        "{\"NextWeapon\": \"\", \"Jump\": \"W\", \"MoveForward\": \"W\"}",
    };
    // Tables from before the wheel and since fall back alike.
    for (const char* text : damaged)
        for (bool versioned : {false, true}) {
            // Both rounds must end alike: a missing version adds the wheel to an old table, but it
            // may not rescue one that cannot be read.
            SCOPED_TRACE(versioned ? "versioned" : "before the wheel");
            PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
            if (versioned) Prefs::KeyBindingsVersion.Set(1);
            Prefs::KeyBindings.Set(text);
            // A good pad table beside the bad key table shows that each is judged on its own.
            Prefs::PadBindings.Set("{\"Jump\": \"x\"}");
            // The log is shared by all rounds, so it is emptied to let the count of one line hold
            // for this round alone.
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
            EXPECT_EQ(KeyOf("NextWeapon"), "MouseWheelUp") << text;
        }
}

TEST_F(ControlBindingsTest, AStoredTableOnlyNeedsTheActionsItMoves) {
    // A table from before an action existed, and one naming an action no longer known.
    Prefs::KeyBindings.Set("{\"Jump\": \"Left Shift\", \"Teleport\": \"T\"}");
    Start();
    EXPECT_FALSE(ControlBindings::damaged());
    EXPECT_EQ(KeyOf("Jump"), "Left Shift");
    // Left Shift is the default of Sprint. The stored choice wins, and Sprint is left without a
    // key so that no key serves two actions.
    EXPECT_EQ(KeyOf("Sprint"), "") << "its default went to the stored action";
    EXPECT_EQ(KeyOf("Reload"), "R");
}
// The tables as the game wrote them before the mouse wheel was a place: every action named,
// the wheel's actions unbound since nothing could hold them, and no version beside them.
constexpr const char* KeysBeforeTheWheel =
    R"({"Crouch":"Left Ctrl","Fire1":"MouseLeft","Fire2":"MouseRight","Heal":"H","Jump":"J",)"
    R"("MoveBack":"S","MoveForward":"W","MoveLeft":"A","MoveRight":"D","NextWeapon":"",)"
    R"("Pause":"Escape","PreviousWeapon":"","Reload":"Space","Sprint":"Left Shift",)"
    R"("Weapon1":"1","Weapon2":"2","Weapon3":"3","Weapon4":"4","Weapon5":"5","Weapon6":"6"})";
constexpr const char* PadsBeforeTheWheel =
    R"({"Crouch":"b","Fire1":"righttrigger","Fire2":"lefttrigger","Heal":"y","Jump":"a",)"
    R"("MoveBack":"","MoveForward":"","MoveLeft":"","MoveRight":"","NextWeapon":"leftshoulder",)"
    R"("Pause":"start","PreviousWeapon":"rightshoulder","Reload":"x","Sprint":"leftstick",)"
    R"("Weapon1":"","Weapon2":"","Weapon3":"","Weapon4":"","Weapon5":"","Weapon6":""})";

// With no version stored, the empty wheel entries mean that the wheel was not yet available, so
// they are filled with the defaults. Jump on J and Reload on Space differ from the defaults and
// must survive that.
TEST_F(ControlBindingsTest, ATableFromBeforeTheWheelGetsTheWheelAndKeepsTheRest) {
    Prefs::KeyBindings.Set(KeysBeforeTheWheel);
    Prefs::PadBindings.Set(PadsBeforeTheWheel);
    Start();
    EXPECT_FALSE(ControlBindings::damaged());
    EXPECT_EQ(KeyOf("NextWeapon"), "MouseWheelUp");
    EXPECT_EQ(KeyOf("PreviousWeapon"), "MouseWheelDown");
    EXPECT_EQ(KeyOf("Jump"), "J");
    EXPECT_EQ(KeyOf("Reload"), "Space");
    EXPECT_EQ(PadOf("NextWeapon"), "leftshoulder") << "the pad's table knew every button";
    EXPECT_EQ(PadOf("PreviousWeapon"), "rightshoulder");
    const auto places = InputMap::Places(BindingSlot::Key);
    const nlohmann::json stored = nlohmann::json::parse(KeysBeforeTheWheel);
    // Each other action must have exactly the key from the old table, so the added wheel has
    // pushed nothing aside.
    for (const auto& [action, place] : stored.items()) {
        if (action == "NextWeapon" || action == "PreviousWeapon") continue;
        EXPECT_EQ(places.at(action), place.get<std::string>()) << action;
    }

    // Once this game has written the table, the wheel's places are the player's to give away.
    InputMap::Bind(BindingSlot::Key, "PreviousWeapon", "");
    Start();
    EXPECT_EQ(KeyOf("PreviousWeapon"), "");
    EXPECT_EQ(KeyOf("NextWeapon"), "MouseWheelUp");
    EXPECT_EQ(KeyOf("Jump"), "J");
}

TEST_F(ControlBindingsTest, TheWheelUnboundOrMovedByThePlayerStaysSoAfterARestart) {
    struct Case {
        const char* name;
        // The places to bind in order, as action and key; an empty key unbinds the action. In the
        // last case Reload takes MouseWheelUp and NextWeapon gets R in exchange.
        std::vector<std::pair<const char*, const char*>> binds;
        std::string next, previous, reload;
    };
    const Case cases[] = {
        {"both unbound", {{"NextWeapon", ""}, {"PreviousWeapon", ""}}, "", "", "R"},
        {"one unbound", {{"NextWeapon", ""}}, "", "MouseWheelDown", "R"},
        {"the wheel given to another action",
         {{"Reload", "MouseWheelUp"}},
         "R",
         "MouseWheelDown",
         "MouseWheelUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Start();
        for (const auto& [action, place] : c.binds)
            InputMap::Bind(BindingSlot::Key, action, place);
        // Two restarts, because the first one might itself store something that the second reads
        // differently.
        for (int restart = 0; restart < 2; ++restart) {
            Start();
            EXPECT_FALSE(ControlBindings::damaged());
            EXPECT_EQ(KeyOf("NextWeapon"), c.next);
            EXPECT_EQ(KeyOf("PreviousWeapon"), c.previous);
            EXPECT_EQ(KeyOf("Reload"), c.reload);
        }
    }
}

// Places that are no key or button there is: the action keeps its default, the rest of the
// table holds, and the log and the Controls screen say so. A table stored as another type is
// a table that cannot be read.
TEST_F(ControlBindingsTest, UnknownPlacesKeepTheirActionsDefaultAndSaySo) {
    // The map asks this function whether a key exists, and here it refuses one name only. It is
    // static, so it is set back to null at the end.
    InputMap::keyExists = [](const std::string& key) { return key != "NoSuchKey"; };
    struct Case {
        const char* name;
        // Either a string or a 32-bit integer, which lets a case store a table under the wrong
        // type.
        PrefValue keys, pads;
        std::string jumpKey, jumpPad, healPad, logged;
    };
    // In the second case Space is not a pad button, so Jump would fall back to "a", but the table
    // gives that to Heal and Jump ends up unbound. The 5 MB name passes the function above, so it
    // has to be refused on other grounds, and the log line must not repeat it.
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
                // An empty text means that the table is left out of the store, not stored as
                // empty.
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
        // One line for each case, even though both tables are read on start.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, c.logged);
    }
    InputMap::keyExists = nullptr;
}
} // namespace
