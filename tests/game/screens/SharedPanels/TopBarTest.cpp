/*
 * Clicks the top bar's buttons in the menu and in a level, and reads the outcome from the widgets
 * and from the requests recorded by Application. Exit asks first in the menu but goes straight
 * back to the menu from a level, and buttons without a screen in the current scene turn inert.
 * Other tests follow the coin display, the store links and the save notice. The last ones check
 * that the persistent panels outlive scene loads while the duplicates a reloaded menu brings are
 * dropped.
 */
#include "engine/platform/Settings.hpp"
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"

#include "game/support/MenuFixture.hpp"

namespace {

using TopBar = MenuFixture;

TEST_F(TopBar, ExitInTheMenuAsksFirstNoClosesYesQuits) {
    LoadMenu();
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_TRUE(IsShown("ExitPopup"));
    EXPECT_FALSE(SceneManager::IsLoadPending());
    EXPECT_FALSE(Click("CompaignButton")) << "the exit popup covers the screens";
    ASSERT_TRUE(Click("ExitNoButton"));
    EXPECT_FALSE(IsShown("ExitPopup"));
    EXPECT_FALSE(Application::quitRequested);
    ASSERT_TRUE(Click("ExitButton"));
    ASSERT_TRUE(Click("ExitYesButton"));
    EXPECT_TRUE(Application::quitRequested);
}

// The exit popup never claims "saved" for what will not be kept; the strip says why.
TEST_F(TopBar, ExitSaysSavedOnlyWhileSavingWorks) {
    LoadMenu();
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_EQ(TextOf("ExitMessage"), "Your progress is saved.");
    EXPECT_FALSE(IsShown("SaveNoticeRoot"));
    ASSERT_TRUE(Click("ExitNoButton"));

    // A store with a notKept reason stands for a session that cannot save. It is swapped in while
    // the popup is closed, so the message has to be chosen afresh at the next opening, and the
    // strip repeats the reason word for word.
    auto standIn = std::make_unique<MemoryPreferenceStore>();
    standIn->notKept = "the save file is read-only";
    PlayerPrefs::UseStore(std::move(standIn));
    Step();
    EXPECT_TRUE(IsShown("SaveNoticeRoot"));
    EXPECT_EQ(TextOf("noticeText"),
              "Nothing will be saved this session: the save file is read-only");
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_EQ(TextOf("ExitMessage"), "Your latest progress could not be saved.");
}

TEST_F(TopBar, ExitInALevelLoadsTheMenuAtOnce) {
    LoadMenu();
    SceneManager::LoadSceneNow(TestLevelIndex);
    Step();
    // Shown explicitly, so the click does not depend on whether the bar came into the level
    // visible.
    TopBarWidget::Instance->Show();
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_FALSE(IsShown("ExitPopup"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, MenuIndex);
    Step();
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(Application::quitRequested);
}

TEST_F(TopBar, ButtonsWhoseScreenTheSceneLacksLookAsInertAsTheyAre) {
    // Collects the names of the interactable buttons in a fixed order, so one comparison covers
    // both missing and surplus ones.
    const auto reacting = [] {
        std::vector<std::string> names;
        for (const char* name : {"SettingsButton", "PlayerProfileButton", "rankingButton",
                                 "rateUsButton", "MoreGamesButton", "ExitButton"})
            if (Get<Button>(name)->interactable) names.push_back(name);
        return names;
    };
    const std::vector<std::string> all{"SettingsButton", "PlayerProfileButton", "rankingButton",
                                       "rateUsButton",   "MoreGamesButton",     "ExitButton"};
    LoadMenu();
    EXPECT_EQ(reacting(), all);
    SceneManager::LoadSceneNow(TestLevelIndex);
    Step();
    // The profile and ranking buttons drop out in the level. The same bar lives on through each
    // load, so it must work this out again per scene, including on the way back.
    EXPECT_EQ(reacting(), (std::vector<std::string>{"SettingsButton", "rateUsButton",
                                                    "MoreGamesButton", "ExitButton"}));
    SceneManager::LoadSceneNow(MenuIndex);
    Step();
    EXPECT_EQ(reacting(), all);
}

TEST_F(TopBar, StoreLinksUseTheStoreHostAndTheEncodedIds) {
    Settings& settings = Settings::Current();
    // Current returns a reference to the shared settings, so a copy is kept and put back once the
    // links have been requested.
    const Settings saved = settings;
    settings.storeHost = "https://store.example/";
    // Unescaped, the & and = would start a second query parameter; they must arrive as %26 and %3D
    // while the dots stay as they are.
    settings.applicationIdentifier = "com.tarnvale.game&x=1";
    // An empty developer id must still open the link, ending in a bare id=.
    settings.developerId = "";
    LoadMenu();
    ASSERT_TRUE(Click("rateUsButton"));
    ASSERT_TRUE(Click("MoreGamesButton"));
    settings = saved;
    EXPECT_EQ(Application::requestedUrls,
              (std::vector<std::string>{
                  "https://store.example/store/apps/details?id=com.tarnvale.game%26x%3D1",
                  "https://store.example/store/apps/developer?id="}));
}

TEST_F(TopBar, ShowsTheCoinsAndRedrawsThemWhenCoinsAreAdded) {
    // Stored before the menu loads, so the bar's first drawing already reads 1200.
    Prefs::Coins.Set(1200);
    LoadMenu();
    EXPECT_EQ(TextOf("coinsText"), "1200");
    GameManager::Instance->AddCoins(500);
    // No frame is stepped after AddCoins, so the new total has to be drawn within the call itself.
    EXPECT_EQ(TextOf("coinsText"), "1700");
    EXPECT_TRUE(IsShown("InfoPanelWidgetRoot"));
    EXPECT_EQ(TextOf("titleText"), "Congratulations!! You are rewarded with 500 Coins.");
    EXPECT_TRUE(IsShown("YesButton"));
    EXPECT_FALSE(IsShown("NoButton"));
    ASSERT_TRUE(Click("YesButton"));
    EXPECT_FALSE(IsShown("InfoPanelWidgetRoot"));
}

TEST_F(TopBar, PersistentPanelsSurviveAMenuReloadAndItsCopiesGo) {
    LoadMenu();
    // Plain pointers taken before the reload show that the same objects survive, not equal ones
    // that took their place.
    TopBarWidget* bar = TopBarWidget::Instance;
    InfoPanelWidget* popup = InfoPanelWidget::Instance;
    MyLoading* overlay = MyLoading::Instance;
    GameManager* manager = GameManager::Instance;
    // This moves the picture counter from 0 to 1; an overlay built anew by the reload would be
    // back at 0.
    MyLoading::Instance->ShowLoading("", false, true);
    SceneManager::LoadScene(MenuIndex);
    Step(2);
    EXPECT_EQ(TopBarWidget::Instance.get(), bar);
    EXPECT_EQ(InfoPanelWidget::Instance.get(), popup);
    EXPECT_EQ(MyLoading::Instance.get(), overlay);
    EXPECT_EQ(GameManager::Instance.get(), manager);
    for (const char* name : {"TopBarCanvas", "InfoPanelCanvas", "LoadingCanvas", "GameManager"})
        EXPECT_EQ(FindAll(name).size(), 1u) << name;
    EXPECT_EQ(MyLoading::Instance->loadingPanelSpriteCounter, 1) << "the counter runs on";
    EXPECT_EQ(GameObject::Find("LoadingCanvas"), overlay->gameObject);
    // The new scene's own panel and screens took over.
    ASSERT_TRUE(LoadingWidget::Instance);
    // Unlike the panels above, this one belongs to the scene, so its instance must come from the
    // freshly loaded menu.
    EXPECT_EQ(LoadingWidget::Instance->gameObject->scene()->buildIndex, MenuIndex);
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

TEST_F(TopBar, StartingALevelShowsTheLoadingPanelAndHidesTheBar) {
    LoadMenu();
    Level level;
    // Only the scene index is set; PlayGame needs no more than that to reach the level here.
    level.levelSceneIndex = TestLevelIndex;
    GameManager::Instance->PlayGame(GameManager::Instance->episodes.front(), level);
    EXPECT_TRUE(IsShown("LoadingWidgetRoot"));
    EXPECT_FALSE(IsShown("topBarWidget"));
    // The loading panel is up before any frame passes, and the level itself must be active within
    // 2.1 s.
    StepSeconds(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, TestLevelIndex);
    EXPECT_FALSE(IsShown("topBarWidget"));
}

} // namespace
