/*
 * Pauses a running level and follows the ways out of the popup: resume, return to the menu and the
 * top bar's exit. The parameterized tests run with and without ads and begin with PauseInALevel;
 * afterwards they compare such things as the time scale, the panels in view and the ad requests.
 * The last two tests show the popup from the menu, with no level behind it. They bring out a split
 * to keep in mind: the resume button only gives notice, and a listener outside the popup has to
 * hide it and restart time.
 */
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"

#include "game/support/SettingsFixture.hpp"

namespace {
using namespace FindUnder;

constexpr const char* Popup = "PausePopupWidgetRoot";

class PausePopup : public SettingsFixture, public ::testing::WithParamInterface<bool> {
  protected:
    // A level entered from the menus, paused by the player's pause input.
    void PauseInALevel() {
        LoadMenuWithAds(GetParam());
        EnterLevel();
        StepSeconds(0.5f);
        // Fixes the state before the pause, so that later checks can put a change down to it.
        ASSERT_FALSE(IsShown(Popup));
        ASSERT_EQ(Time::timeScale, 1.0f);
        PressPause();
    }
};

TEST_P(PausePopup, ThePauseInputShowsItOverAStoppedLevel) {
    PauseInALevel();
    EXPECT_TRUE(IsShown(Popup));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(IsShown("topBarWidget"));
    EXPECT_EQ(Requested(AdRequest::ShowInterstitialFirst), GetParam());
    // StepSeconds runs frames, but with a time scale of 0 game time gains nothing, so the exact
    // comparison holds.
    const float clock = Time::time;
    StepSeconds(1);
    EXPECT_EQ(Time::time, clock) << "game time stands still while paused";
}

TEST_P(PausePopup, ResumeEndsWithTimeRunningAndThePopupAndTopBarHidden) {
    PauseInALevel();
    // Here ReportButton is the resume button. The settings screen has a child of the same name
    // that opens a mail link, hence the search under the popup.
    ASSERT_TRUE(ClickUnder(Popup, "ReportButton"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(IsShown(Popup));
    EXPECT_FALSE(IsShown("topBarWidget"));
    EXPECT_EQ(Requested(AdRequest::HideRectBanner), GetParam());
    const float clock = Time::time;
    Step(3);
    EXPECT_GT(Time::time, clock);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, LevelIndex);
}

TEST_P(PausePopup, AnotherPauseAfterAResumeShowsItAgain) {
    PauseInALevel();
    ASSERT_TRUE(ClickUnder(Popup, "ReportButton"));
    Step();
    PressPause();
    EXPECT_TRUE(IsShown(Popup));
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_P(PausePopup, ReturnToMenuRunsTimeBeforeTheMenuLoads) {
    PauseInALevel();
    // A running game does not have a time scale of -1, so the 1 read later must have been recorded
    // during this return to the menu.
    timeScaleAtMenuLoad = -1;
    ASSERT_TRUE(ClickUnder(Popup, "PrivacyButton"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(IsShown(Popup));
    EXPECT_TRUE(IsShown("LoadingWidgetRoot")) << "the level's loading panel covers the change";
    EXPECT_TRUE(IsShown("loadingPanel")) << "so does the loading overlay";
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, MenuScene::Name);
    EXPECT_EQ(timeScaleAtMenuLoad, 1.0f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(IsShown(Popup));
}

TEST_P(PausePopup, ItsTogglesAndSliderWorkWhilePaused) {
    PauseInALevel();
    ASSERT_TRUE(ClickUnder(Popup, "MusicButton"));
    EXPECT_EQ(Prefs::Music.Get(), "off");
    EXPECT_EQ(TextUnder(Popup, "MusicButtonText"), "MUSIC: Off");
    PausePopupWidget::Instance->SensitivitySlider->SetValue(1.25f);
    EXPECT_EQ(pauseNotices, 1);
    EXPECT_EQ(settingsNotices, 0);
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), 1.25f);
    EXPECT_EQ(Time::timeScale, 0.0f) << "changing settings does not resume";
}

TEST_P(PausePopup, LeavingTheLevelByTheTopBarTakesThePauseAlong) {
    PauseInALevel();
    ASSERT_TRUE(Click("ExitButton"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, MenuScene::Name);
    // The popup outlives scene changes, so unloading the level does not remove it: leaving has to
    // hide it and restore the time scale.
    EXPECT_FALSE(IsShown(Popup));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_TRUE(IsShown("topBarWidget"));
}

TEST_P(PausePopup, TheTopBarsSettingsOpenOverIt) {
    PauseInALevel();
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_TRUE(IsShown("SettingsScreenWidgetRoot"));
    ASSERT_TRUE(ClickUnder("SettingsScreenWidgetRoot", "MusicButton"))
        << "the settings screen is on top of the popup";
    ASSERT_TRUE(ClickUnder("SettingsScreenWidgetRoot", "BackButton"));
    EXPECT_TRUE(IsShown(Popup));
    EXPECT_EQ(Time::timeScale, 0.0f);
    // Show fills the labels from the store, so the music turned off on the settings screen must
    // read Off here.
    PausePopupWidget::Instance->Show();
    EXPECT_EQ(TextUnder(Popup, "MusicButtonText"), "MUSIC: Off");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAds, PausePopup, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Ads" : "NoAds"; });

TEST_F(SettingsFixture, ResumeWithNobodyListeningLeavesTheGamePaused) {
    LoadMenuWithAds();
    PausePopupWidget::Instance->Show();
    ASSERT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(ClickUnder(Popup, "ReportButton"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(IsShown(Popup));
}

TEST_F(SettingsFixture, HidingThePopupRunsTimeAndHidesTheTopBar) {
    LoadMenuWithAds();
    PausePopupWidget::Instance->Show();
    // Loading and Show may have made requests of their own; clearing them leaves just the one made
    // by hiding.
    AdsManager::Instance->requests.clear();
    PausePopupWidget::Instance->BackButtonClicked();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(IsShown(Popup));
    EXPECT_FALSE(IsShown("topBarWidget"));
    EXPECT_EQ(AdRequests(), std::vector<AdRequest>{AdRequest::HideRectBanner});
}

} // namespace
