/*
 * Checks the settings screen and the pause popup as two views of the same stored preferences:
 * toggles, sensitivity slider, labels, audio switches and notifications. Many tests take the root
 * panel's name as parameter, so one body covers both screens; Open and SliderOf turn that name
 * into the right call and widget. Values put straight into Prefs before LoadMenu test what loading
 * reads and corrects, while values changed through a widget test what is written back. The rest
 * covers the label format, URL escaping, the report link and survival of a menu reload.
 */
#include "engine/platform/Audio.hpp"
#include "engine/platform/Settings.hpp"
#include "game/state/Prefs.hpp"

#include "game/support/SettingsFixture.hpp"

#include <cmath>
#include <limits>

namespace {
using namespace FindUnder;

constexpr const char* SettingsRoot = "SettingsScreenWidgetRoot";
constexpr const char* PauseRoot = "PausePopupWidgetRoot";

class SettingsTest : public SettingsFixture {
  protected:
    // Opens the screen whose root is named root, the way the player reaches it.
    static void Open(const std::string& root) {
        // The settings button must be in reach, so the menu has to be loaded and no modal screen
        // open. The popup is shown by a direct call, with no level or pause input involved. A
        // failed tap ends only this function; the caller goes on.
        if (root == SettingsRoot)
            ASSERT_TRUE(Click("SettingsButton"));
        else
            PausePopupWidget::Instance->Show();
    }
    static Slider* SliderOf(const std::string& root) {
        return root == SettingsRoot ? SettingsWidget::Instance->SensitivitySlider.get()
                                    : PausePopupWidget::Instance->SensitivitySlider.get();
    }
};

class SettingsScreens : public SettingsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SettingsScreens, AFreshStoreShowsEverythingOnAndTheDefaultSensitivity) {
    LoadMenu();
    Open(GetParam());
    ASSERT_TRUE(IsShown(GetParam()));
    EXPECT_EQ(TextUnder(GetParam(), "MusicButtonText"), "MUSIC: On");
    EXPECT_EQ(TextUnder(GetParam(), "SoundButtonText"), "Sound: On");
    EXPECT_EQ(TextUnder(GetParam(), "TargetAssistButtonText"), "TargetAssit: On");
    EXPECT_FLOAT_EQ(SliderOf(GetParam())->value(), 0.75f);
    EXPECT_EQ(TextUnder(GetParam(), "SensitivitySliderText"), "X0.75");
}

TEST_P(SettingsScreens, ShowTheSettingsTheOtherScreenChanged) {
    LoadMenu();
    const std::string other = GetParam() == SettingsRoot ? PauseRoot : SettingsRoot;
    Open(other);
    ASSERT_TRUE(ClickUnder(other, "SoundButton"));
    SliderOf(other)->SetValue(1.5f);
    // The first screen is still open here, so the second must read the store when it opens rather
    // than keep what it loaded with the menu.
    Open(GetParam());
    EXPECT_EQ(TextUnder(GetParam(), "SoundButtonText"), "Sound: Off");
    EXPECT_FLOAT_EQ(SliderOf(GetParam())->value(), 1.5f);
    EXPECT_EQ(TextUnder(GetParam(), "SensitivitySliderText"), "X1.50");
}

INSTANTIATE_TEST_SUITE_P(Both, SettingsScreens, ::testing::Values(SettingsRoot, PauseRoot));

struct ToggleCase {
    const char* button;
    const PrefKey<std::string>* key;
    const char* onLabel;
    const char* offLabel;
    bool* audioSwitch; // the audio that follows it, or null
};

// Combine pairs each toggle with each root: three toggles on two screens give six runs of each
// test in the suite.
class Toggles : public SettingsTest,
                public ::testing::WithParamInterface<std::tuple<ToggleCase, std::string>> {};

TEST_P(Toggles, TwoTapsStoreOffThenOnAndSwitchTheAudio) {
    const auto& [c, root] = GetParam();
    LoadMenu();
    Open(root);
    const std::string label = std::string(c.button) + "Text";

    ASSERT_TRUE(ClickUnder(root, c.button));
    EXPECT_EQ(c.key->Get(), "off");
    EXPECT_EQ(TextUnder(root, label), c.offLabel);
    if (c.audioSwitch) {
        EXPECT_FALSE(*c.audioSwitch);
    }

    ASSERT_TRUE(ClickUnder(root, c.button));
    EXPECT_EQ(c.key->Get(), "on");
    EXPECT_EQ(TextUnder(root, label), c.onLabel);
    if (c.audioSwitch) {
        EXPECT_TRUE(*c.audioSwitch);
    }
}

// Only the exact text on counts as on: a capital letter or a leading space makes it read off. The
// tap flips the state shown, so it stores a proper on whatever the damaged text was.
TEST_P(Toggles, AnyStoredTextButOnReadsOffAndTheNextTapStoresOn) {
    const auto& [c, root] = GetParam();
    for (const char* damaged : {"On", "ON", "yes", "1", "", " on"}) {
        SCOPED_TRACE(damaged);
        Engine::Reset();
        // Must be stored before LoadMenu: the audio switches take their state from the store while
        // the menu loads.
        c.key->Set(damaged);
        LoadMenu();
        Open(root);
        const std::string label = std::string(c.button) + "Text";
        EXPECT_EQ(TextUnder(root, label), c.offLabel);
        if (c.audioSwitch) {
            EXPECT_FALSE(*c.audioSwitch);
        }
        ASSERT_TRUE(ClickUnder(root, c.button));
        EXPECT_EQ(c.key->Get(), "on");
        EXPECT_EQ(TextUnder(root, label), c.onLabel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, Toggles,
    ::testing::Combine(::testing::Values(ToggleCase{"MusicButton", &Prefs::Music, "MUSIC: On",
                                                    "MUSIC: Off", &Audio::musicEnabled},
                                         ToggleCase{"SoundButton", &Prefs::Sound, "Sound: On",
                                                    "Sound: Off", &Audio::soundEnabled},
                                         ToggleCase{"TargetAssistButton", &Prefs::TargetAssit,
                                                    "TargetAssit: On", "TargetAssit: Off",
                                                    nullptr}),
                       ::testing::Values(SettingsRoot, PauseRoot)));

using SettingsSlider = SettingsScreens;

// SettingsSlider is an alias of the SettingsScreens fixture, but googletest groups tests by the
// name written here, so this suite has its own instantiation further down.
TEST_P(SettingsSlider, MovingItStoresAndRaisesOnlyItsOwnScreensNotification) {
    LoadMenu();
    Open(GetParam());
    settingsNotices = pauseNotices = 0;
    SliderOf(GetParam())->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), 0.5f);
    EXPECT_EQ(TextUnder(GetParam(), "SensitivitySliderText"), "X0.50");
    EXPECT_EQ(settingsNotices, GetParam() == SettingsRoot ? 1 : 0);
    EXPECT_EQ(pauseNotices, GetParam() == PauseRoot ? 1 : 0);
}

TEST_P(SettingsSlider, DraggingItToItsEndsShowsTheRange) {
    LoadMenu();
    Open(GetParam());
    GameObject* slider = Under(GetParam(), "SensitivitySlider");
    const Rect r = UiBuilder::RectOf(slider)->GetScreenRect();
    const Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    EventSystem::PointerDown(middle);
    // The drag ends 50 units past the right edge, where the value must stop at the maximum instead
    // of growing with the distance.
    EventSystem::Drag({r.xMax() + 50, middle.y}, {r.width, 0});
    EventSystem::EndDrag({r.xMax() + 50, middle.y});
    EventSystem::PointerUp({r.xMax() + 50, middle.y});
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), SettingsScreen::SensitivityMax);
    EXPECT_EQ(TextUnder(GetParam(), "SensitivitySliderText"), "X2.00");
    // One unit inside the left edge, so the value lies slightly above the minimum. Hence the 0.01
    // tolerance, while the label needs a value under 0.105 to read X0.10.
    EventSystem::Click({r.x + 1, middle.y});
    EXPECT_NEAR(Prefs::Sensitivity.Get(), SettingsScreen::SensitivityMin, 0.01f);
    EXPECT_EQ(TextUnder(GetParam(), "SensitivitySliderText"), "X0.10");
}

INSTANTIATE_TEST_SUITE_P(Both, SettingsSlider, ::testing::Values(SettingsRoot, PauseRoot));

// 0.125 is exact in binary, so it is a true half: it must give X0.13, where rounding halves to
// even would give X0.12. 0.999 carries into the whole part, and 1.004 drops back to X1.00.
TEST(SensitivityLabel, ShowsTwoDecimalsWithHalvesRoundedUp) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.75f, "X0.75"},  {0.5f, "X0.50"},   {2.0f, "X2.00"},   {0.1f, "X0.10"},
        {0.125f, "X0.13"}, {0.999f, "X1.00"}, {1.004f, "X1.00"}, {0.0f, "X0.00"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(PlayerSettingsPanel::SensitivityLabel(value), label) << value;
}

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Lo = SettingsScreen::SensitivityMin;
constexpr float Hi = SettingsScreen::SensitivityMax;

struct StoredCase {
    const char* name;
    float stored;
    float shown;
};

class StoredSensitivity : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSensitivity, IsShownWithinTheRangeAndStoredBackWhenTheMenuStarts) {
    const StoredCase& c = GetParam();
    Prefs::Sensitivity.Set(c.stored);
    LoadMenu();
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), c.shown);
    EXPECT_FLOAT_EQ(SettingsWidget::Instance->SensitivitySlider->value(), c.shown);
    EXPECT_FLOAT_EQ(PausePopupWidget::Instance->SensitivitySlider->value(), c.shown);
    EXPECT_EQ(TextUnder(SettingsRoot, "SensitivitySliderText"),
              PlayerSettingsPanel::SensitivityLabel(c.shown));
    EXPECT_GE(settingsNotices, 1) << "the look camera must hear of the corrected value";
}

TEST_P(StoredSensitivity, IsFixedWhenAScreenOpensOverASliderThatDoesNotMove) {
    const StoredCase& c = GetParam();
    LoadMenu();
    // Park both sliders where the correction lands, so filling them moves nothing.
    SettingsWidget::Instance->SensitivitySlider->SetValue(c.shown);
    PausePopupWidget::Instance->SensitivitySlider->SetValue(c.shown);
    // Writes the store without going through a widget, so the sliders stay at c.shown. The
    // counters are cleared afterwards because parking the sliders can raise notices too.
    Prefs::Sensitivity.Set(c.stored);
    settingsNotices = pauseNotices = 0;

    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), c.shown);
    // The slider has no change to report, so this notice has to come from the correction itself.
    EXPECT_EQ(settingsNotices, 1);
    EXPECT_EQ(pauseNotices, 0);

    // Opening the settings repaired the store, so it is damaged again for the popup's turn.
    Prefs::Sensitivity.Set(c.stored);
    PausePopupWidget::Instance->Show();
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), c.shown);
    EXPECT_EQ(pauseNotices, 1);
}

// NaN compares false with everything, so it cannot be clamped to either end and falls back to the
// default 0.75. JustAbove is 2.001, whose label would read X2.00 even uncorrected; the stored
// value is what gives it away.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSensitivity,
    ::testing::Values(StoredCase{"AboveTheRange", 5.0f, Hi}, StoredCase{"BelowTheRange", -3.0f, Lo},
                      StoredCase{"JustAbove", Hi + 0.001f, Hi}, StoredCase{"PlusInfinity", Inf, Hi},
                      StoredCase{"MinusInfinity", -Inf, Lo}, StoredCase{"NotANumber", NaN, 0.75f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsFixture, AStoredSensitivityInsideTheRangeIsKept) {
    for (float stored : {Lo, 0.3f, 1.99f, Hi}) {
        SCOPED_TRACE(stored);
        Engine::Reset();
        Prefs::Sensitivity.Set(stored);
        LoadMenu();
        EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), stored);
        EXPECT_FLOAT_EQ(SettingsWidget::Instance->SensitivitySlider->value(), stored);
    }
}

TEST_F(SettingsFixture, TheIssueReportLinkIsExact) {
    Settings& settings = Settings::Current();
    const Settings saved = settings;
    settings.supportEmail = "help@tarnvale.example";
    std::vector<std::string> opened;
    auto savedOpener = Application::urlOpener;
    Application::urlOpener = [&](const std::string& url) { opened.push_back(url); };
    LoadMenu();
    ASSERT_TRUE(Click("SettingsButton"));
    const bool clicked = ClickUnder(SettingsRoot, "ReportButton");
    // The restore precedes the check of clicked, since a failing ASSERT returns at once and would
    // leave behind an opener that refers to the local vector.
    settings = saved;
    Application::urlOpener = savedOpener;
    ASSERT_TRUE(clicked);
    const std::string link = "mailto:help@tarnvale.example?subject=Tarnvale%20%7c%20Issue%20Report"
                             "&body=Describe%20your%20issue%20here%0a";
    EXPECT_EQ(Application::requestedUrls, std::vector<std::string>{link});
    EXPECT_EQ(opened, std::vector<std::string>{link});
    EXPECT_TRUE(IsShown(SettingsRoot)) << "the screen stays open";
}

// Letters, digits and -_.~*() pass through; the other bytes tried here become a percent sign and
// two lower-case hex digits. Escaping works on bytes, not characters: the two UTF-8 bytes c3 a9
// give %c3%a9, and the pair ff fe, which is not valid UTF-8, is escaped the same way. A zero byte
// does not end the text.
TEST(MyEscapeURL, EncodesEveryByteThatCouldChangeTheLink) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Tarnvale | Issue Report", "Tarnvale%20%7c%20Issue%20Report"},
        {"Describe your issue here\n", "Describe%20your%20issue%20here%0a"},
        {"a+b c", "a%2bb%20c"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"AZaz09-_.~*()", "AZaz09-_.~*()"},
        {"\t\r\x1f\x7f", "%09%0d%1f%7f"},
        {std::string("a\0b", 3), "a%00b"},
        {"caf\xc3\xa9", "caf%c3%a9"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "%e6%97%a5%e6%9c%ac"},
        {"\xf0\x9f\x99\x82", "%f0%9f%99%82"},
        {"\xff\xfe", "%ff%fe"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(SettingsWidget::MyEscapeURL(text), escaped) << text;
}

TEST_F(SettingsFixture, TheSettingsScreenOpensOverTheHomeScreenAndOnlyBackClosesIt) {
    struct Case {
        const char* button;
        bool stillOpen;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{"PrivacyButton", true, {Settings::Current().privacyPolicyUrl}},
                          Case{"LanguageButton", true, {}}, Case{"BackButton", false, {}}}) {
        SCOPED_TRACE(c.button);
        Engine::Reset();
        // requestedUrls is static, so a page opened in an earlier round could otherwise show up in
        // this one.
        Application::requestedUrls.clear();
        LoadMenu();
        ASSERT_TRUE(Click("SettingsButton"));
        EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
        EXPECT_TRUE(IsShown("topBarWidget"));
        ASSERT_TRUE(ClickUnder(SettingsRoot, c.button));
        EXPECT_EQ(IsShown(SettingsRoot), c.stillOpen);
        EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
        EXPECT_EQ(Application::requestedUrls, c.opened) << "the privacy button opens the page";
        EXPECT_EQ(Prefs::Music.Get(), "on");
    }
}

TEST_F(SettingsFixture, BothScreensSurviveAMenuReloadAndTheirCopiesGo) {
    LoadMenu();
    SettingsWidget* settings = SettingsWidget::Instance;
    PausePopupWidget* popup = PausePopupWidget::Instance;
    SceneManager::LoadScene(MenuIndex);
    // The reloaded scene brings its own settings and popup objects; these frames let the load
    // finish and the duplicates go, leaving the first instances in place.
    Step(2);
    EXPECT_EQ(SettingsWidget::Instance.get(), settings);
    EXPECT_EQ(PausePopupWidget::Instance.get(), popup);
    EXPECT_EQ(FindAll("SettingsCanvas").size(), 1u);
    EXPECT_EQ(FindAll("PausePopupCanvas").size(), 1u);

    // One tap is one change: a second set of listeners would flip it back.
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(ClickUnder(SettingsRoot, "MusicButton"));
    EXPECT_EQ(Prefs::Music.Get(), "off");
    settingsNotices = 0;
    settings->SensitivitySlider->SetValue(1.0f);
    // As with the tap, one change must raise one notice; a second set of listeners would make it
    // two.
    EXPECT_EQ(settingsNotices, 1);
}

} // namespace
