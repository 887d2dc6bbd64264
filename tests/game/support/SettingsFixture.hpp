#pragma once
// The real menu scene plus a small level with the kit's player in it, an ads manager that
// only records, and counters on the three settings notifications.
#include "engine/core/Time.hpp"
#include "engine/platform/Input.hpp"
#include "game/scenes/KitHooks.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsScreen.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/shooter/Prefabs.hpp"

#include "game/support/FindUnder.hpp"
#include "game/support/MenuFixture.hpp"

#include <algorithm>

class SettingsFixture : public MenuFixture {
  protected:
    static constexpr int LevelIndex = 1;

    int settingsNotices = 0;
    int pauseNotices = 0;
    // The time scale when the menu scene was last being built.
    float timeScaleAtMenuLoad = -1;

    void SetUp() override {
        MenuFixture::SetUp();
        Input::ResetAll();
        SceneManager::SetBuildList(
            {{MenuScene::Name,
              [this] {
                  timeScaleAtMenuLoad = Time::timeScale;
                  MenuScene::Build();
              }},
             {"PauseLevel", [] {
                  using namespace UiBuilder;
                  Canvas* canvas = RootCanvas("LevelCanvas", 0);
                  SharedPanelsScreen::BuildLoadingWidget(canvas->transform)->Hide();
                  KitHooks::FillForLevel();
                  MakePlayer();
              }}});
        settingsToken = SettingsWidget::OnSensitivityChanged.Add([this] { ++settingsNotices; });
        pauseToken = PausePopupWidget::OnSensitivityChanged.Add([this] { ++pauseNotices; });
    }
    void TearDown() override {
        SettingsWidget::OnSensitivityChanged.Remove(settingsToken);
        PausePopupWidget::OnSensitivityChanged.Remove(pauseToken);
        Input::ResetAll();
        MenuFixture::TearDown();
    }

    // The menu scene, with a recording ads manager beside it when asked; the notices of the
    // first build are not counted.
    void LoadMenuWithAds(bool withAds = true) {
        if (withAds) {
            DeferMoments scope;
            GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        }
        LoadMenu();
        settingsNotices = pauseNotices = 0;
    }

    void EnterLevel() {
        SceneManager::LoadSceneNow(LevelIndex);
        Step();
    }

    // One frame with the pause input pressed, as the keyboard gives it.
    static void PressPause() {
        Input::SetButton("Pause", true);
        Step();
        Input::SetButton("Pause", false);
        Step();
    }

    static std::vector<AdRequest> AdRequests() {
        return AdsManager::Instance ? AdsManager::Instance->requests : std::vector<AdRequest>{};
    }
    static bool Requested(AdRequest request) {
        const auto requests = AdRequests();
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }

  private:
    EventToken settingsToken, pauseToken;
};
