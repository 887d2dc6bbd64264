/*
 * Runs the same checks on the option rows of two screens, with the screen's root name as the test
 * parameter. A test loads the menu, opens the screen named by GetParam(), acts through clicks,
 * sliders or the stored values, and then reads the texts under that root. The Prefs values and the
 * changes counter show whether an action was stored and how often it was announced.
 */
#include "engine/ui/ScrollRect.hpp"
#include "game/state/Prefs.hpp"
#include "game/widgets/OptionRow.hpp"

#include "game/support/SettingsFixture.hpp"

namespace {
using namespace FindUnder;

constexpr const char* SettingsRoot = "SettingsScreenWidgetRoot";
// Open and Close compare only with SettingsRoot, so a third root added to the suite would be taken
// for the pause popup.
constexpr const char* PauseRoot = "PausePopupWidgetRoot";

class OptionRows : public SettingsFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    int changes = 0;
    EventToken token;

    void SetUp() override {
        SettingsFixture::SetUp();
        token = OptionRow::OnOptionsChanged.Add([this] { ++changes; });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, and the handler writes through this, so it
        // has to go before the fixture does.
        OptionRow::OnOptionsChanged.Remove(token);
        SettingsFixture::TearDown();
    }
    static void Open(const std::string& root) {
        if (root == SettingsRoot)
            SettingsWidget::Instance->Show();
        else
            PausePopupWidget::Instance->Show();
        Step();
    }
    // Scrolls the options to their end, as a drag or the wheel would.
    void ScrollToEnd() const {
        GameObject* view = Under(GetParam(), "OptionsScrollView");
        // A failed ASSERT returns from this helper only, not from the test that called it. It also
        // needs the helper to return void.
        ASSERT_NE(view, nullptr);
        view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
        Step();
    }
    static void Close(const std::string& root) {
        if (root == SettingsRoot)
            SettingsWidget::Instance->Hide();
        else
            PausePopupWidget::Instance->Hide();
    }
    std::string Other() const { return GetParam() == SettingsRoot ? PauseRoot : SettingsRoot; }
    // Gives null when no object has that name or when the object has no Slider.
    Slider* SliderUnder(const std::string& name) const {
        GameObject* go = Under(GetParam(), name);
        return go ? go->GetComponent<Slider>() : nullptr;
    }
};

TEST_P(OptionRows, AFreshStoreShowsEveryDefault) {
    LoadMenu();
    Open(GetParam());
    EXPECT_EQ(TextUnder(GetParam(), "FieldOfViewValue"), "97 deg");
    EXPECT_EQ(TextUnder(GetParam(), "InvertLookButtonText"), "Off");
    EXPECT_EQ(TextUnder(GetParam(), "RawMouseButtonText"), "On");
    EXPECT_EQ(TextUnder(GetParam(), "MasterVolumeValue"), "100%");
    EXPECT_EQ(TextUnder(GetParam(), "CrosshairStyleButtonText"), "Cross");
    EXPECT_EQ(TextUnder(GetParam(), "CrosshairSizeValue"), "X1.00");
    EXPECT_EQ(TextUnder(GetParam(), "CrosshairColourButtonText"), "White");
    // The second line follows from the first: 360 / 0.070 is about 5143 counts for a full turn,
    // which at 800 counts per inch is 6.43 inches, or 16.3 cm, shown as 16.
    EXPECT_EQ(TextUnder(GetParam(), "SensitivityDegreesText"),
              "0.070 deg per count\n16 cm/360 at 800 cpi");
}

TEST_P(OptionRows, ATapIsStoredAnnouncedOnceAndShownByTheOtherScreen) {
    LoadMenu();
    Open(GetParam());
    ASSERT_TRUE(ClickUnder(GetParam(), "InvertLookButton"));
    EXPECT_TRUE(Prefs::InvertLook.Get());
    EXPECT_EQ(TextUnder(GetParam(), "InvertLookButtonText"), "On");
    EXPECT_EQ(changes, 1);
    Close(GetParam());
    Open(Other());
    EXPECT_EQ(TextUnder(Other(), "InvertLookButtonText"), "On");
    EXPECT_EQ(changes, 1) << "showing the stored value announces nothing";
}

TEST_P(OptionRows, AChoiceTakesTheNextOnEachTapAndComesRound) {
    LoadMenu();
    Open(GetParam());
    // The click fails while the button lies outside the scroll view, which shows that ClickUnder
    // needs a visible target and why ScrollToEnd comes next.
    EXPECT_FALSE(ClickUnder(GetParam(), "CrosshairStyleButton")) << "out of view at first";
    ScrollToEnd();
    // The default is Cross, so three taps pass through both other styles and wrap back to the
    // start.
    for (const char* expected : {"Dot", "Circle", "Cross"}) {
        ASSERT_TRUE(ClickUnder(GetParam(), "CrosshairStyleButton"));
        EXPECT_EQ(TextUnder(GetParam(), "CrosshairStyleButtonText"), expected);
    }
    // The stored name is in lower case, apart from the text on the button.
    EXPECT_EQ(Prefs::CrosshairStyle.GetName(), "cross");
    EXPECT_EQ(changes, 3);
}

TEST_P(OptionRows, ASliderKeepsToTheOptionsRange) {
    LoadMenu();
    Open(GetParam());
    Slider* fov = SliderUnder("FieldOfViewSlider");
    ASSERT_NE(fov, nullptr);
    // 200 lies above the option's upper bound, so 110 is what gets stored and shown.
    fov->SetValue(200);
    EXPECT_FLOAT_EQ(Prefs::FieldOfView.Get(), 110);
    EXPECT_EQ(TextUnder(GetParam(), "FieldOfViewValue"), "110 deg");
    SliderUnder("MusicVolumeSlider")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Prefs::MusicVolume.Get(), 0.25f);
    EXPECT_EQ(TextUnder(GetParam(), "MusicVolumeValue"), "25%");
    // One announcement for each SetValue call, the limited one included.
    EXPECT_EQ(changes, 2);
}

TEST_P(OptionRows, AnUnusableStoredValueShowsTheDefaultAndIsLogged) {
    // Both entries are written before the menu loads, and the log sink is in place by then too, so
    // the messages are caught whenever the rows first read the store.
    PlayerPrefs::SetString("CrosshairColour", "purple");
    PlayerPrefs::SetFloat("CrosshairSize", 40);
    CapturingLogSink log;
    LoadMenu();
    Open(GetParam());
    EXPECT_EQ(TextUnder(GetParam(), "CrosshairColourButtonText"), "White");
    EXPECT_EQ(TextUnder(GetParam(), "CrosshairSizeValue"), "X1.00");
    EXPECT_TRUE(log.Contains("Option CrosshairColour: the stored \"purple\" is not usable"));
    EXPECT_TRUE(log.Contains("Option CrosshairSize: the stored 40"));
}

INSTANTIATE_TEST_SUITE_P(Both, OptionRows, ::testing::Values(SettingsRoot, PauseRoot));
} // namespace

namespace {
// Runs for both roots although it stands after the INSTANTIATE line: gtest pairs tests with values
// at start-up, so their order in the file does not matter.
TEST_P(OptionRows, AnOpenScreenFollowsAChangeMadeElsewhere) {
    LoadMenu();
    Open(GetParam());
    Prefs::Fullscreen.Set(true); // as F11 does
    // Setting the pref and raising the event are separate steps here. The row has to read the
    // store again on the event itself, since no Step comes before the text is checked.
    OptionRow::OnOptionsChanged.Invoke();
    EXPECT_EQ(TextUnder(GetParam(), "FullscreenButtonText"), "On");
}
} // namespace
