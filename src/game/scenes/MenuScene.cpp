/*
 * Builds the menu scene in one pass: the game manager with its campaign, the shared panels, the
 * daily rewards and the ads object, then the screens on one canvas. The screens become children of
 * that canvas in the order of the calls, and later siblings are drawn over earlier ones, so moving
 * a call also changes the layering.
 */
#include "game/scenes/MenuScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/Campaign.hpp"
#include "game/data/DailyRewardCalendar.hpp"
#include "game/screens/Controls/ControlsScreen.hpp"
#include "game/screens/Home/HomeScreen.hpp"
#include "game/screens/Home/IntegrationDailyRewards.hpp"
#include "game/screens/Map/MapScreen.hpp"
#include "game/screens/Profile/ProfileScreen.hpp"
#include "game/screens/Ranking/RankingScreen.hpp"
#include "game/screens/Settings/SettingsScreen.hpp"
#include "game/screens/SharedPanels/SharedPanelsScreen.hpp"
#include "game/screens/Shop/ShopScreen.hpp"
#include "game/screens/Talents/TalentsScreen.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/GameManager.hpp"
#include "kit/rewards/DailyRewardView.hpp"

namespace MenuScene {

void Build() {
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Set before the panels and screens are made, so code that runs while they are being built
    // already finds the campaign.
    manager->episodes = ConfiguredCampaign();

    SharedPanelsScreen::BuildTopBar();
    SharedPanelsScreen::BuildInfoPanel();
    SharedPanelsScreen::BuildLoadingCanvas();
    SharedPanelsScreen::BuildHidLoading();
    SharedPanelsScreen::BuildSaveNotice();
    SettingsScreen::Build();
    SettingsScreen::BuildPausePopup();
    ControlsScreen::Build();

    // The reward package runs while its screen is closed, so the home dot can follow it.
    MakeDailyRewards(DailyRewardCalendar());
    GameObject::Create("IntegrationDailyRewards")->AddComponent<IntegrationDailyRewards>();
    // The cross-promotion panel sends its design events through it.
    GameObject::Create("AdsCall")->AddComponent<AdsCall>();

    using namespace UiBuilder;
    Canvas* canvas = RootCanvas("MenuCanvas", 0);
    // As the first child of the canvas it is drawn behind the screens. The shop is handed this
    // object too, so it has to be made before ShopScreen::Build.
    Image* background = Panel("MenuBackground", canvas->transform, Place::Fill(), Color::white());
    background->spritePath = "Menu/Background";
    background->raycastTarget = false;
    HomeScreen::Build(canvas->transform);
    HomeScreen::BuildDailyReward(canvas->transform);
    MapScreen::Build(canvas->transform);
    // Opened over the map when a level sends the player to the shop.
    ShopScreen::Build(canvas->transform, background->gameObject);
    TalentsScreen::Build(canvas->transform);
    RankingScreen::Build(canvas->transform);
    ProfileScreen::Build(canvas->transform);
    // Made last, so it lies over the screens. Unlike the level scene, this one leaves the widget's
    // root in the state BuildLoadingWidget gives it.
    SharedPanelsScreen::BuildLoadingWidget(canvas->transform);
}

} // namespace MenuScene
