/*
 * Runs the game's real scene list from the first scene through the ads scene to the menu, and from
 * the menu's map into a level and back. InstallGameScenes has to come before any load, and the
 * stepped times are chosen around the waits that the scenes and widgets make.
 */
#include "game/scenes/StartupScenes.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "kit/ads/AdsManager.hpp"

#include "game/support/MenuFixture.hpp"

namespace {

using StartUp = MenuFixture;

TEST_F(StartUp, SplashWaitsOnRealTimeThenTheAdsSceneHandsOverToTheMenu) {
    InstallGameScenes();
    EXPECT_EQ(SceneManager::BuildIndexOf(MenuScene::Name), BuildIndex::Menu);
    std::vector<std::pair<std::string, float>> loads; // scene and real time of its load
    // Added before the first load, so that the splash itself is the first entry.
    EventToken token = SceneManager::sceneLoaded.Add(
        [&](SceneInfo scene) { loads.emplace_back(scene.name, Time::unscaledTime); });
    SceneManager::LoadSceneNow(FirstSceneIndex());
    // With game time stopped, a wait on scaled time would never end.
    Time::timeScale = 0;
    // The two steps lie either side of the 1.5 s wait: 1.45 s is still the splash, 1.65 s is past
    // it.
    StepSeconds(1.45f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, StartupScenes::SplashName);
    StepSeconds(0.2f);
    // Removed before the assertions, which may leave the test early while the listener still
    // refers to the local list.
    SceneManager::sceneLoaded.Remove(token);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].first, StartupScenes::SplashName);
    EXPECT_EQ(loads[1].first, StartupScenes::AdsManagerName);
    EXPECT_GE(loads[1].second, 1.5f) << "the splash waits 1.5 s of real time, paused or not";
    EXPECT_EQ(loads[2].first, "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, BuildIndex::Menu);
    ASSERT_TRUE(AdsManager::Instance) << "the ads manager lives on into the menus";
    Step();
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

} // namespace

namespace {

TEST_F(StartUp, ARealLevelStartsFromTheMapAndItsExitButtonReturnsToTheMenu) {
    InstallGameScenes();
    LoadMenu();
    // A copy, so it stays usable after the menu scene has gone.
    const Level first = GameManager::Instance->episodes.front().levels.front();
    ASSERT_TRUE(Click("CompaignButton"));
    StepSeconds(3.3f);
    ASSERT_TRUE(Click("MapCell"));
    Step();
    ASSERT_TRUE(Click("mapLevelButton")) << "the first level button of the first episode";
    StepSeconds(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, first.levelSceneIndex);
    StepSeconds(3);
    EXPECT_FALSE(MyLoading::Instance->loadingPanel->activeSelf());
    TopBarWidget::Instance->Show();
    ASSERT_TRUE(Click("ExitButton"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, BuildIndex::Menu);
    EXPECT_FALSE(IsShown("ExitPopup"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

} // namespace
