#include "game/content/MenuScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/content/Campaign.hpp"
#include "game/content/ControlsScreenBuilder.hpp"
#include "game/content/HomeScreenBuilder.hpp"
#include "game/content/MapScreenBuilder.hpp"
#include "game/content/ProfileScreenBuilder.hpp"
#include "game/content/RankingScreenBuilder.hpp"
#include "game/content/SettingsScreenBuilder.hpp"
#include "game/content/SharedPanelsBuilder.hpp"
#include "game/content/ShopScreen.hpp"
#include "game/content/TalentsScreen.hpp"
#include "game/menus/IntegrationDailyRewards.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/GameManager.hpp"
#include "kit/rewards/DailyRewardView.hpp"

namespace MenuScene {

void Build() {
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->episodes = ConfiguredCampaign();

    SharedPanelsBuilder::BuildTopBar();
    SharedPanelsBuilder::BuildInfoPanel();
    SharedPanelsBuilder::BuildLoadingCanvas();
    SharedPanelsBuilder::BuildHidLoading();
    SharedPanelsBuilder::BuildSaveNotice();
    SettingsScreenBuilder::BuildSettings();
    SettingsScreenBuilder::BuildPausePopup();
    ControlsScreenBuilder::BuildControls();

    // The reward package runs while its screen is closed, so the home dot can follow it.
    MakeDailyRewards();
    GameObject::Create("IntegrationDailyRewards")->AddComponent<IntegrationDailyRewards>();
    // The cross-promotion panel sends its design events through it.
    GameObject::Create("AdsCall")->AddComponent<AdsCall>();

    using namespace UiBuilder;
    Canvas* canvas = RootCanvas("MenuCanvas", 0);
    Image* background = Panel("MenuBackground", canvas->transform, Place::Fill(), Color::white());
    background->spritePath = "Menu/Background";
    background->raycastTarget = false;
    HomeScreenBuilder::BuildHome(canvas->transform);
    HomeScreenBuilder::BuildDailyReward(canvas->transform);
    MapScreenBuilder::BuildMap(canvas->transform);
    // Opened over the map when a level sends the player to the shop.
    ShopScreen::Build(canvas->transform, background->gameObject);
    TalentsScreen::Build(canvas->transform);
    RankingScreenBuilder::BuildRanking(canvas->transform);
    ProfileScreenBuilder::BuildProfile(canvas->transform);
    SharedPanelsBuilder::BuildLoadingWidget(canvas->transform);
}

} // namespace MenuScene
