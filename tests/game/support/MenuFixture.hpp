#pragma once
// Builds the real menu scene and presses its buttons by object name, the way a player
// would: EventSystem::Click at the centre of the button's screen rectangle.
//
//   class MyTest : public MenuFixture {};
//   TEST_F(MyTest, X) { LoadMenu(); ASSERT_TRUE(Click("CompaignButton")); StepSeconds(3.3f); }
//
// Build index 0 is the real menu scene; index 1 ("TestLevel") is a bare level scene with its
// own LoadingWidget and an overlay hider, for flows that leave the menus.
#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/screens/SharedPanels/SharedPanelsScreen.hpp"
#include "game/state/GameManager.hpp"
#include "game/widgets/ScreenWidget.hpp"
#include "kit/rewards/DailyRewardTiming.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MenuFixture : public ::testing::Test {
  public:
    static constexpr int MenuIndex = 0;
    static constexpr int TestLevelIndex = 1;
    static constexpr float Frame = 1.0f / 60;

  protected:
    MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        Engine::Reset();
        EventSystem::Reset();
        auto memory = std::make_unique<MemoryPreferenceStore>();
        store = memory.get();
        PlayerPrefs::UseStore(std::move(memory));
        Application::requestedUrls.clear();
        Application::quitRequested = false;
        Screen::width = 1280;
        Screen::height = 720;
        // A fixed wall clock keeps the daily reward's availability out of the tests' way.
        DailyRewardTiming::clock = [] { return std::int64_t{1'700'000'000}; };
        SceneManager::SetBuildList(
            {{MenuScene::Name, MenuScene::Build},
             {"TestLevel", [] {
                  using namespace UiBuilder;
                  Canvas* canvas = RootCanvas("LevelCanvas", 0);
                  SharedPanelsScreen::BuildLoadingWidget(canvas->transform)->Hide();
                  SharedPanelsScreen::BuildHidLoading();
              }}});
    }
    void TearDown() override {
        Engine::Reset();
        EventSystem::Reset();
        DailyRewardTiming::clock = nullptr;
    }

    // Loads the menu scene with the given start-screen marker and, when given, a campaign
    // in place of the configured one, then runs its first frame.
    void LoadMenu(const std::string& type = "",
                  std::optional<std::vector<Episode>> campaign = std::nullopt) {
        SceneManager::LoadSceneNow(MenuIndex);
        ASSERT_TRUE(GameManager::Instance) << "the menu scene has no game manager";
        GameManager::Instance->type = type;
        if (campaign) GameManager::Instance->episodes = *campaign;
        Step();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Step(Frame);
    }
    // Real seconds in whole frames (the time scale decides how much game time passes).
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / Frame))); }

    // Any object by name, active or not, in every loaded scene (persistent ones first).
    // Every screen of the loaded scenes, shown or not.
    static std::vector<ScreenWidget*> AllScreens() {
        std::vector<ScreenWidget*> screens;
        World::Get().ForEachRoot([&](GameObject* root) {
            for (ScreenWidget* s : root->GetComponentsInChildren<ScreenWidget>(true))
                screens.push_back(s);
        });
        return screens;
    }
    static GameObject* FindAny(std::string_view name) {
        GameObject* found = nullptr;
        World::Get().ForEachRoot([&](GameObject* root) {
            if (!found) found = FindBelow(root, name);
        });
        return found;
    }
    static std::vector<GameObject*> FindAll(std::string_view name) {
        std::vector<GameObject*> out;
        World::Get().ForEachRoot([&](GameObject* root) { CollectBelow(root, name, out); });
        return out;
    }
    template <class T> static T* Get(std::string_view name) {
        GameObject* go = FindAny(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool IsShown(std::string_view name) {
        GameObject* go = FindAny(name);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(std::string_view name) {
        Text* text = Get<Text>(name);
        return text ? text->text : "<no text " + std::string(name) + ">";
    }

    // Taps the centre of the named object's screen rectangle. True when the tap reached that
    // object's own click handler (it is shown, on top there and reacts).
    static bool Click(std::string_view name) { return Click(FindAny(name)); }
    static bool Click(const GameObject* target) { return target && EventSystem::ClickOn(target); }

  private:
    static GameObject* FindBelow(GameObject* go, std::string_view name) {
        if (go->name == name) return go;
        for (int i = 0; i < go->transform->childCount(); ++i)
            if (GameObject* hit = FindBelow(go->transform->GetChild(i)->gameObject, name))
                return hit;
        return nullptr;
    }
    static void CollectBelow(GameObject* go, std::string_view name, std::vector<GameObject*>& out) {
        if (go->name == name) out.push_back(go);
        for (int i = 0; i < go->transform->childCount(); ++i)
            CollectBelow(go->transform->GetChild(i)->gameObject, name, out);
    }
};
