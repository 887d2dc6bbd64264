#pragma once
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/SharedPanels.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A fresh engine, an empty in-memory preference store and no shared panels.
class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        SharedPanels::Clear();
    }
    void TearDown() override {
        Engine::Reset();
        SharedPanels::Clear();
        SceneManager::SetBuildList({}); // builders may hold a finished test's locals
    }

    // A game manager given its campaign before it wakes, as a scene builder does.
    static GameManager* SpawnGameManager(std::vector<Episode> campaign) {
        DeferMoments scope;
        GameManager* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->episodes = std::move(campaign);
        return manager;
    }

    // Episodes with the given level counts; the first episode and its first level open.
    // Scene indices run from 3 in campaign order.
    static std::vector<Episode> MakeCampaign(const std::vector<int>& levelCounts) {
        std::vector<Episode> campaign;
        int sceneIndex = 3;
        for (int count : levelCounts) {
            Episode episode;
            episode.Id = static_cast<int>(campaign.size());
            episode.unlockEpisode = episode.Id;
            episode.unlockLevel = 5;
            episode.isUnlocked = episode.Id == 0;
            for (int j = 0; j < count; ++j) {
                Level level;
                level.Id = j;
                level.levelTarget = 3 + j;
                level.levelSceneIndex = sceneIndex++;
                level.isUnlocked = episode.isUnlocked && j == 0;
                level.time = 60 + 10 * j;
                episode.levels.push_back(level);
            }
            campaign.push_back(std::move(episode));
        }
        return campaign;
    }

    static std::string Text(const std::vector<Episode>& campaign) {
        return CampaignRecord::Write(campaign);
    }
};
