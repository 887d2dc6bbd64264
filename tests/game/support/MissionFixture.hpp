#pragma once
// A level scene's smallest world: a game manager playing one level, and helpers to raise the
// shooter kit's notifications and to step fixed frames.
#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/data/Campaign.hpp"
#include "game/mission/LevelTargetHandler.hpp"
#include "game/scenes/LevelScene.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/SharedPanels.hpp"
#include "kit/analytics/AnalyticsService.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/NPCSpawner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

class MissionTest : public ::testing::Test {
  protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        Engine::Reset();
        Input::ResetAll();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        SharedPanels::Clear();
        AnalyticsService::ClearRecord();
        Application::requestedUrls.clear();
        Application::urlOpener = nullptr;
        NPCSpawner::spawnTransform = nullptr;
        Random::InitState(11);
    }
    void TearDown() override {
        Engine::Reset();
        Input::ResetAll();
        SharedPanels::Clear();
        Application::urlOpener = nullptr;
        SceneManager::SetBuildList({});
    }

    struct LevelSetup {
        int target = 10;
        long long seconds = 120;
    };

    // A game manager whose only episode holds these levels, playing the one at levelIndex.
    // Made outside any scene builder: there its waking would reset the current level.
    // Level scenes sit at build indices 3, 4, ...
    static GameManager* PlayLevel(const std::vector<LevelSetup>& levels, int levelIndex = 0) {
        GameManager* manager = nullptr;
        {
            DeferMoments scope;
            manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
            Episode episode;
            episode.isUnlocked = true;
            for (const LevelSetup& setup : levels) {
                Level level;
                level.Id = static_cast<int>(episode.levels.size());
                level.levelTarget = setup.target;
                level.time = setup.seconds;
                level.levelSceneIndex = 3 + level.Id;
                level.isUnlocked = level.Id == 0;
                episode.levels.push_back(level);
            }
            manager->episodes.push_back(episode);
        }
        manager->currentEpisode = manager->episodes[0];
        manager->currentLevel = manager->episodes[0].levels[static_cast<std::size_t>(levelIndex)];
        return manager;
    }

    static Text* Label(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Text>();
    }

    static void Kill(int count = 1, bool good = false, bool headshot = false) {
        for (int i = 0; i < count; ++i)
            CharacterDamage::OnNPCKilled.Invoke(good, headshot);
    }
    static void PlayerDies() { FPSPlayer::OnPlayerDied.Invoke(); }

    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Engine::Step(Frame);
    }
    static void StepSeconds(float seconds) {
        StepFrames(static_cast<int>(std::lround(seconds / Frame)));
    }

    // Presses the level's Play, as the player would; the fight starts with the next frame.
    static void PressPlay() {
        GameObject* play = nullptr;
        World::Get().ForEachRoot([&](GameObject* root) {
            auto* briefing = root->GetComponentInChildren<LevelTargetHandler>(true);
            if (!play && briefing && briefing->playButton) play = briefing->playButton->gameObject;
        });
        ASSERT_TRUE(play && EventSystem::ClickOn(play)) << "no Play to press";
        StepFrames(1);
    }
};

// The configured campaign's real level scenes and a game manager to play them.
class RealLevelTest : public MissionTest {
  protected:
    GameManager* manager = nullptr;

    void SetUp() override {
        MissionTest::SetUp();
        std::vector<SceneEntry> scenes(BuildIndex::FirstLevel);
        LevelScene::AddTo(scenes, ConfiguredCampaign());
        SceneManager::SetBuildList(std::move(scenes));
        DeferMoments scope;
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->episodes = ConfiguredCampaign();
    }
    // Loads the level's scene as the game manager's current level; its briefing is up.
    const Level& LoadLevel(int episode, int level) {
        manager->currentEpisode = manager->episodes[static_cast<std::size_t>(episode)];
        manager->currentLevel = manager->currentEpisode.levels[static_cast<std::size_t>(level)];
        SceneManager::LoadSceneNow(manager->currentLevel.levelSceneIndex);
        return manager->currentLevel;
    }
};
