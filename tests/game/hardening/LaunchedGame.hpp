#pragma once
// The whole game from its start, as the app runs it: the real build list, the splash, the
// menus and the levels, driven by taps at the centre of shown objects.
#include "engine/platform/Input.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/mission/SmoothMouseLook.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/support/Enemies.hpp"
#include "game/support/MenuFixture.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <string_view>

class LaunchedGame : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        InstallGameScenes();
    }
    void TearDown() override {
        Input::ResetAll();
        MenuFixture::TearDown();
    }

    // Starts the game as the app does and waits for the home screen.
    static void Launch() {
        SceneManager::LoadSceneNow(FirstSceneIndex());
        for (int i = 0; i < 600 && SceneManager::GetActiveScene().buildIndex != BuildIndex::Menu;
             ++i)
            Step();
        Step();
    }
    // Taps the first shown object of the name and gives overlays and loading their time.
    static bool TapShown(std::string_view name, float seconds = 3.5f) {
        for (GameObject* go : FindAll(name))
            if (go->activeInHierarchy()) {
                const bool reached = Click(go);
                StepSeconds(seconds);
                return reached;
            }
        return false;
    }
    // From the home screen into level 1-1, past its briefing.
    static ::testing::AssertionResult EnterFirstLevel() {
        for (const char* tap : {"CompaignButton", "MapCell", "mapLevelButton"})
            if (!TapShown(tap)) return ::testing::AssertionFailure() << tap << " took no tap";
        if (SceneManager::GetActiveScene().name != "Level 1-1")
            return ::testing::AssertionFailure() << "in " << SceneManager::GetActiveScene().name;
        if (!TapShown("playButton", 0.1f))
            return ::testing::AssertionFailure() << "the briefing did not close";
        return ::testing::AssertionSuccess();
    }
    // Shoots every enemy in sight until the target is met, then waits for the result card to
    // take taps.
    static bool WinTheMission() {
        FPSPlayer::Instance->hitPoints = 1e6f;
        for (int second = 0; second < 90; ++second) {
            if (TargetHandler::Instance->targetAchived >= TargetHandler::Instance->target) {
                // The result comes 2 s later; its interstitial closes by itself 2 s after.
                StepSeconds(2.5f);
                const bool shown = IsShown("PlayerWonWidgit");
                StepSeconds(2.5f);
                return shown;
            }
            StepSeconds(1);
            KillEveryLivingEnemy();
        }
        return false;
    }
    static SmoothMouseLook* Look() {
        SmoothMouseLook* found = nullptr;
        World::Get().ForEachRoot([&](GameObject* root) {
            if (!found) found = root->GetComponentInChildren<SmoothMouseLook>();
        });
        return found;
    }
};
