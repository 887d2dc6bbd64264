#include "game/content/GameScenes.hpp"

#include "engine/core/Scene.hpp"
#include "game/content/Campaign.hpp"
#include "game/content/LevelScene.hpp"
#include "game/content/MenuScene.hpp"
#include "game/content/StartupScenes.hpp"

#include <vector>

void InstallGameScenes() {
    std::vector<SceneEntry> scenes(BuildIndex::FirstLevel);
    scenes[BuildIndex::Menu] = {MenuScene::Name, MenuScene::Build};
    scenes[BuildIndex::Splash] = {StartupScenes::SplashName, StartupScenes::BuildSplash};
    scenes[BuildIndex::AdsManager] = {StartupScenes::AdsManagerName,
                                      StartupScenes::BuildAdsManager};
    LevelScene::AddTo(scenes, ConfiguredCampaign());
    SceneManager::SetBuildList(std::move(scenes));
}

int FirstSceneIndex() {
    return BuildIndex::Splash;
}
