/*
 * Assembles the scene list and hands it to the scene manager. The fixed scenes take their own
 * indices first, then the campaign's levels are added and may lengthen the list.
 */
#include "game/scenes/GameScenes.hpp"

#include "engine/core/Scene.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/data/Campaign.hpp"
#include "game/scenes/LevelScene.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/StartupScenes.hpp"

#include <vector>

void InstallGameScenes() {
    std::vector<SceneEntry> scenes(BuildIndex::FirstLevel);
    scenes[BuildIndex::Menu] = {MenuScene::Name, MenuScene::Build};
    scenes[BuildIndex::Splash] = {StartupScenes::SplashName, StartupScenes::BuildSplash};
    scenes[BuildIndex::AdsManager] = {StartupScenes::AdsManagerName,
                                      StartupScenes::BuildAdsManager};
    // Comes after the fixed scenes, because AddTo refuses an index that is already taken.
    LevelScene::AddTo(scenes, ConfiguredCampaign());
    SceneManager::SetBuildList(std::move(scenes));
}

int FirstSceneIndex(bool splash) {
    return splash ? BuildIndex::Splash : BuildIndex::AdsManager;
}
