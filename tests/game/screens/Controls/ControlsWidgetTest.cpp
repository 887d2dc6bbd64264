/*
 * Opens the controls screen by clicks in the loaded menu, from the settings screen or the pause
 * popup, and sends it keys through the fixture's own InputRouter. The tests follow Escape back to
 * the opening screen, a rebind that clashes with another action, and a stored table that cannot be
 * parsed.
 */
#include "game/screens/Controls/ControlsWidget.hpp"

#include "engine/platform/InputMap.hpp"
#include "engine/ui/InputRouter.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "game/state/ControlBindings.hpp"
#include "game/state/Prefs.hpp"
#include "game/support/MenuFixture.hpp"

namespace {
struct ControlsWidgetTest : MenuFixture {
    InputRouter keys;
    // A failed ASSERT in here returns from Open alone; the calling test runs on.
    void Open(const char* from) {
        ControlBindings::Install(DefaultControls());
        LoadMenu();
        PlayerSettingsPanel* panel = nullptr;
        // Wrapped in std::string so that characters are compared and not pointers.
        if (std::string(from) == "SettingsScreenWidgetRoot") {
            ASSERT_TRUE(Click("SettingsButton"));
            panel = SettingsWidget::Instance.get();
        } else {
            PausePopupWidget::Instance->Show();
            panel = PausePopupWidget::Instance.get();
        }
        ASSERT_TRUE(Click(panel->ControlsButton->gameObject));
        ASSERT_TRUE(IsShown("ControlsWidgetRoot"));
    }
    void Tap(const char* place) {
        keys.Key(place, true);
        keys.Key(place, false);
    }
    void TearDown() override {
        // The time scale is static and outlives a test, so it goes back to 1 for the next one.
        Time::timeScale = 1;
        MenuFixture::TearDown();
    }
};

TEST_F(ControlsWidgetTest, OpensFromTheSettingsScreenAndThePausePopup) {
    for (const char* from : {"SettingsScreenWidgetRoot", "PausePopupWidgetRoot"}) {
        Open(from);
        EXPECT_EQ(TextOf("MoveForwardKeyText"), "W");
        EXPECT_EQ(TextOf("Fire1PadText"), "RT");
        Tap("Escape");
        EXPECT_FALSE(IsShown("ControlsWidgetRoot")) << from;
        EXPECT_TRUE(IsShown(from)) << "Escape goes back to the screen that opened it";
        if (SettingsWidget::Instance) SettingsWidget::Instance->Hide();
    }
}

TEST_F(ControlsWidgetTest, AKeyPressedAfterAClickIsTheNewKeyAndAClashSwaps) {
    Open("SettingsScreenWidgetRoot");
    ASSERT_TRUE(Click("Fire1Key"));
    EXPECT_EQ(TextOf("Fire1KeyText"), "...");
    // Space is Jump's default key, so Jump must take over Fire1's old Left mouse instead of both
    // sharing Space.
    Tap("Space");
    EXPECT_EQ(TextOf("Fire1KeyText"), "Space");
    EXPECT_EQ(TextOf("JumpKeyText"), "Left mouse");
    EXPECT_EQ(InputMap::Find("Jump")->key, "MouseLeft");
    EXPECT_EQ(TextOf("statusText"), "Fire: Space, and Jump takes Left mouse.");
    ASSERT_TRUE(Click("ReloadKey"));
    Tap("Escape");
    EXPECT_EQ(TextOf("ReloadKeyText"), "R");
    EXPECT_TRUE(IsShown("ControlsWidgetRoot")) << "Escape ended the wait, not the screen";
    ASSERT_TRUE(Click("ResetButton"));
    EXPECT_EQ(TextOf("Fire1KeyText"), "Left mouse");
    // Looks in the stored text itself, since a reset that changed just the labels would pass the
    // line above.
    EXPECT_NE(Prefs::KeyBindings.Get().find("\"Fire1\":\"MouseLeft\""), std::string::npos);
}

TEST_F(ControlsWidgetTest, ADamagedStoredTableIsNamedOnTheScreen) {
    // JSON cut off after the colon, stored before Open so that the load meets it.
    Prefs::PadBindings.Set("{\"Jump\": ");
    Open("SettingsScreenWidgetRoot");
    EXPECT_EQ(TextOf("statusText"),
              "The saved controls could not be read: the defaults are in use.");
    EXPECT_EQ(TextOf("JumpPadText"), "A");
}
} // namespace
