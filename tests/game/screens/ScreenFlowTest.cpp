/*
 * Drives the menu scene through simulated taps and checks, by object name, which root panels are
 * in view afterwards. In the table-driven suites a case names a control or start type and the
 * expected visibility; the body loads the menu, acts, steps frames and compares. LoadMenu comes
 * before any tap or lookup, and an AdsManager, where a test wants one, is created before LoadMenu.
 * Where the loading overlay goes up, a test must also step past it, because it swallows taps meant
 * for the screen beneath.
 */
#include "game/screens/Home/DailyRewardWidget.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/Map/MapWidget.hpp"
#include "game/screens/Profile/PlayerProfileWidget.hpp"
#include "game/screens/Ranking/RankingWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/screens/Shop/ShopWidget.hpp"
#include "game/screens/Talents/TalentsWidget.hpp"
#include "kit/ads/AdsManager.hpp"

#include "game/support/MenuFixture.hpp"
#include "game/support/ScreenProbe.hpp"

namespace {

struct StartCase {
    std::string type;
    bool home, map, loadingPanel;
};

class StartScreen : public MenuFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartScreen, OpensTheScreensTheTypeAsksFor) {
    const StartCase& c = GetParam();
    // Start from a locked pointer; otherwise the last check could pass without the menu having
    // touched it.
    Cursor::lockState = CursorLockMode::Locked;
    LoadMenu(c.type);
    EXPECT_EQ(IsShown("HomeScreenWidgetRoot"), c.home);
    EXPECT_EQ(IsShown("MapWidgetRoot"), c.map);
    EXPECT_EQ(IsShown("LoadingWidgetRoot"), c.loadingPanel);
    EXPECT_FALSE(IsShown("DailyRewardWidgetRoot"));
    EXPECT_TRUE(IsShown("topBarWidget"));
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None) << "the pointer is freed in every case";
}

// ShopWidget and shopwidget differ in case alone yet end on different panels, so the type is
// matched by exact case: the lower-case form lands on the loading panel just as Arena does.
INSTANTIATE_TEST_SUITE_P(Types, StartScreen,
                         ::testing::Values(StartCase{"", true, false, false},
                                           StartCase{"ShopWidget", true, true, false},
                                           StartCase{"Arena", false, false, true},
                                           StartCase{"shopwidget", false, false, true}));

// What a control leads to, seen from the home screen.
struct FlowCase {
    // Doubles as the test's name suffix, so it must be unique in the table and hold only
    // characters googletest accepts in a name.
    const char* control;
    bool home, map, daily;
    bool overlay; // the loading overlay went up
};

class HomeButtons : public MenuFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(HomeButtons, LeadWhereTheyShould) {
    const FlowCase& c = GetParam();
    LoadMenu();
    ASSERT_TRUE(Click(c.control)) << c.control << " did not take the tap";
    Step();
    EXPECT_EQ(IsShown("HomeScreenWidgetRoot"), c.home);
    EXPECT_EQ(IsShown("MapWidgetRoot"), c.map);
    EXPECT_EQ(IsShown("DailyRewardWidgetRoot"), c.daily);
    EXPECT_EQ(IsShown("loadingPanel"), c.overlay);
    EXPECT_TRUE(IsShown("topBarWidget"));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HomeButtons,
    ::testing::Values(FlowCase{"CompaignButton", false, true, false, true},
                      FlowCase{"DailyBonusButton", false, false, true, false},
                      // The shop opens behind the overlay; the talents open over home.
                      FlowCase{"ShopButton", false, false, false, true},
                      FlowCase{"TallentsButton", true, false, false, false},
                      FlowCase{"RankingButton", true, false, false, false}),
    [](const auto& test) { return std::string(test.param.control); });

namespace {
struct TileCase {
    const char* tile;
    const char* screen;
    const char* back; // the screen's own back button, for a tap
};

class TileCover : public MenuFixture, public ::testing::WithParamInterface<TileCase> {
  protected:
    // showPlaceholders is static and outlives the fixture; left true, it would fill the requests
    // of a later test that counts on them being unfilled.
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        MenuFixture::TearDown();
    }
    // Searches under the screen's own transform, since the map and the daily reward each have a
    // child named backButton. The result tells whether the tap landed, which is how the tests
    // learn that the overlay is in the way.
    static bool TapBack() {
        return Click(FindAny(GetParam().screen)->transform->Find(GetParam().back)->gameObject);
    }
};
} // namespace

TEST_P(TileCover, WhileAdsShowTheOverlayComesDownAfterItsSequenceWithAnInterstitial) {
    AdsManager::showPlaceholders = true;
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    LoadMenu();
    ASSERT_TRUE(Click(GetParam().tile));
    // At 3.1 s the sequence is still running. The later step adds 0.2 s for it to end and
    // FadeSeconds for the fade, so the overlay must be gone by 3.3 s plus the fade.
    StepSeconds(3.1f);
    EXPECT_TRUE(IsShown("loadingPanel"));
    EXPECT_FALSE(TapBack()) << "the overlay covers the screen while it is up";
    StepSeconds(0.2f + MyLoading::FadeSeconds);
    EXPECT_FALSE(IsShown("loadingPanel"));
    EXPECT_TRUE(IsShown(GetParam().screen));
    EXPECT_EQ(AdsManager::Instance->requests,
              std::vector<AdRequest>{AdRequest::ShowInterstitialFirst});
}

// With every request unfilled the screen is there at once: the overlay only fades away.
TEST_P(TileCover, WithNoAdToShowTheScreenTakesATapOnceTheOverlayHasFaded) {
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    LoadMenu();
    ASSERT_TRUE(Click(GetParam().tile));
    EXPECT_TRUE(IsShown("loadingPanel"));
    Step();
    EXPECT_EQ(AdsManager::Instance->requests,
              std::vector<AdRequest>{AdRequest::ShowInterstitialFirst});
    // Two spare frames beyond the fade, so that rounding the duration to whole frames cannot leave
    // the overlay up.
    StepSeconds(MyLoading::FadeSeconds + 2 * Frame);
    EXPECT_FALSE(IsShown("loadingPanel"));
    EXPECT_TRUE(TapBack()) << GetParam().screen << " did not take a tap";
}

INSTANTIATE_TEST_SUITE_P(Tiles, TileCover,
                         ::testing::Values(TileCase{"CompaignButton", "MapWidgetRoot",
                                                    "backButton"},
                                           TileCase{"ShopButton", "shopWidget", "BackButton"}),
                         [](const auto& test) { return std::string(test.param.tile); });

TEST_F(MenuFixture, BackButtonsReturnHome) {
    LoadMenu();
    ASSERT_TRUE(Click("DailyBonusButton"));
    ASSERT_TRUE(Click(FindAny("DailyRewardWidgetRoot")->transform->Find("backButton")->gameObject));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(IsShown("DailyRewardWidgetRoot"));

    ScreenCalls* shop = ScreenProbe<ShopWidget>::Add();
    ASSERT_TRUE(Click("CompaignButton"));
    StepSeconds(3.3f);
    ASSERT_TRUE(Click(FindAny("MapWidgetRoot")->transform->Find("backButton")->gameObject));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(IsShown("MapWidgetRoot"));
    // The shop was not opened in this test, so the Hide must reach it whether or not it is
    // showing.
    EXPECT_EQ(shop->hides, 1) << "leaving the map closes the shop too";
}

struct SlotCase {
    const char* control;
    ScreenCalls* (*addScreen)(); // a probe in place of the screen the control opens
    bool homeStays;
    bool overlay;
};

class ScreenSlots : public MenuFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ScreenSlots, OpenTheirScreenOnceItExists) {
    const SlotCase& c = GetParam();
    LoadMenu();
    // Added after the menu has loaded, so a control that looked its screen up just once at load
    // time could miss it.
    ScreenCalls* screen = c.addScreen();
    // Reopening the bar with the probe in place lets its buttons be tried after a Show that could
    // already find the new screen.
    TopBarWidget::Instance->Hide();
    TopBarWidget::Instance->Show();
    ASSERT_TRUE(Click(c.control));
    Step();
    EXPECT_EQ(screen->shows, 1);
    EXPECT_EQ(IsShown("HomeScreenWidgetRoot"), c.homeStays);
    EXPECT_EQ(IsShown("loadingPanel"), c.overlay);
    EXPECT_TRUE(IsShown("topBarWidget"));
}

// RankingButton sits on the home screen and rankingButton on the top bar; the names differ in case
// alone, so lookups must respect case.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenSlots,
    ::testing::Values(SlotCase{"ShopButton", &ScreenProbe<ShopWidget>::Add, false, true},
                      SlotCase{"TallentsButton", &ScreenProbe<TalentsWidget>::Add, true, false},
                      SlotCase{"RankingButton", &ScreenProbe<RankingWidget>::Add, true, false},
                      SlotCase{"SettingsButton", &ScreenProbe<SettingsWidget>::Add, true, false},
                      SlotCase{"PlayerProfileButton", &ScreenProbe<PlayerProfileWidget>::Add, true,
                               false},
                      SlotCase{"rankingButton", &ScreenProbe<RankingWidget>::Add, true, false}),
    [](const auto& test) { return std::string(test.param.control); });

// The menu scene is built with every screen: one that is missing is named in the log.
TEST_F(MenuFixture, AHomeButtonWhoseScreenTheMenuLacksSaysWhichScreenIsMissing) {
    LoadMenu();
    // DestroyImmediate takes effect at once, so the tap below already finds the screen missing.
    // The sink is created after loading, which keeps messages from the load out of the comparison.
    DestroyImmediate(FindAny("RankingWidget"));
    CapturingLogSink log;
    ASSERT_TRUE(Click("RankingButton"));
    Step();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"HomeWidget: this scene has no RankingWidget"});
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

TEST_F(MenuFixture, TopBarButtonsWithoutTheirScreenDoNothing) {
    LoadMenu();
    // The settings last: they are modal, the top bar is out of reach while they are open.
    for (const char* control : {"PlayerProfileButton", "rankingButton", "SettingsButton"}) {
        ASSERT_TRUE(Click(control)) << control;
        EXPECT_TRUE(IsShown("HomeScreenWidgetRoot")) << control;
        EXPECT_TRUE(IsShown("topBarWidget")) << control;
    }
}

TEST_F(MenuFixture, HomeButtonsRunOnceAfterTheScreenIsDisabledAndEnabledAgain) {
    LoadMenu();
    HomeWidget::Instance->SetEnabled(false);
    // Enabling subscribes the buttons again. If disabling had not removed the first listeners,
    // each count would be 2 and one tap would act twice.
    HomeWidget::Instance->SetEnabled(true);
    for (const char* name :
         {"CompaignButton", "ShopButton", "DailyBonusButton", "TallentsButton", "RankingButton"})
        EXPECT_EQ(Get<Button>(name)->onClick.GetListenerCount(), 1u) << name;
    ASSERT_TRUE(Click("CompaignButton"));
    EXPECT_EQ(MyLoading::Instance->loadingPanelSpriteCounter, 1)
        << "the campaign button showed the overlay more than once";
}

TEST_F(MenuFixture, DisabledHomeLeavesItsButtonsInert) {
    LoadMenu();
    HomeWidget::Instance->SetEnabled(false);
    // The tap may miss altogether or land without effect; this fails only if it was taken and the
    // daily reward came up.
    ASSERT_FALSE(Click("DailyBonusButton") && IsShown("DailyRewardWidgetRoot"));
    EXPECT_FALSE(IsShown("DailyRewardWidgetRoot"));
}

} // namespace
