// What a frame costs the GPU renderer (Mesa's llvmpipe where there is no GPU): the campaign's
// busiest level in play, HUD included, every enemy alive and the damage tint on, beside one
// full-screen textured quad on the same context, at 1280 x 720, 1920 x 1080 and 3840 x 2160;
// and the home screen.
#include "app/render/OffscreenFrame.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/Campaign.hpp"
#include "game/content/GameScenes.hpp"
#include "game/mission/MissionStarter.hpp"
#include "game/state/GameManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/NPCSpawner.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

namespace {
constexpr float Frame = 1.0f / 60;

void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Frame); ++i)
        Engine::Step(Frame);
}

void StartGame(int width, int height) {
    Engine::Reset();
    Screen::width = width;
    Screen::height = height;
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    InstallGameScenes();
    SceneManager::LoadSceneNow(BuildIndex::Menu);
    Engine::Step(Frame);
}

// The level that asks for the most kills, entered from the menu as a player does, with all
// its enemies let in at once and the player just hit. Gives the number of enemies alive.
int EnterBusiestLevelJustHit(int width, int height) {
    StartGame(width, height);
    GameManager* manager = GameManager::Instance.get();
    const Episode* busiestEpisode = nullptr;
    const Level* busiest = nullptr;
    for (const Episode& episode : manager->episodes)
        for (const Level& level : episode.levels)
            if (!busiest || level.levelTarget > busiest->levelTarget) {
                busiest = &level;
                busiestEpisode = &episode;
            }
    manager->PlayGame(*busiestEpisode, *busiest);
    StepSeconds(2.5f);
    Engine::Step(Frame);
    // The player reads the briefing and presses Play.
    for (MissionStarter* starter : FindObjectsOfType<MissionStarter>())
        if (starter->briefing) starter->briefing->SetActive(false);
    Engine::Step(Frame);
    FPSPlayer* player = FPSPlayer::Instance.get();
    if (player) player->hitPoints = 1e9f;
    std::vector<NPCSpawner*> spawners = FindObjectsOfType<NPCSpawner>();
    for (NPCSpawner* spawner : spawners) {
        spawner->maxAlive = spawner->spawnTotal;
        spawner->spawnInterval = 0;
    }
    StepSeconds(8);
    if (player) player->ApplyDamage(10, player->transform->position() + Vector3(3, 0, 3));
    Engine::Step(Frame);
    return std::accumulate(spawners.begin(), spawners.end(), 0,
                           [](int sum, const NPCSpawner* s) { return sum + s->AliveCount(); });
}

void DrawFrames(benchmark::State& state, OffscreenFrame& frame) {
    // The driver compiles its shaders on their first draws; that is start-up, not a frame.
    for (int i = 0; i < 3; ++i)
        frame.Render();
    frame.Finish();
    for (auto _ : state) {
        frame.Render();
        frame.Finish();
    }
    state.counters["parts"] = static_cast<double>(frame.frame().world().drawList().parts.size());
    state.counters["draws"] =
        static_cast<double>(frame.frame().world().drawCalls() + frame.frame().ui().drawCalls());
}

void BM_LevelFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int alive = EnterBusiestLevelJustHit(width, height);
    if (alive == 0) state.SkipWithError("no enemy came in");
    OffscreenFrame frame(width, height);
    DrawFrames(state, frame);
    state.counters["enemies"] = alive;
    Engine::Reset();
}

// The least a frame can cost: one picture over the whole screen.
void BM_FullScreenQuad(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Engine::Reset();
    Screen::width = width;
    Screen::height = height;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* picture = GameObject::Create("Picture", root->transform);
    auto* rect = picture->AddComponent<RectTransform>();
    rect->anchorMin = Vector2::zero();
    rect->anchorMax = Vector2::one();
    picture->AddComponent<Image>()->spritePath = "Menu/Background";
    OffscreenFrame frame(width, height);
    DrawFrames(state, frame);
    Engine::Reset();
}

void BM_HomeScreenFrame(benchmark::State& state) {
    StartGame(1280, 720);
    for (int i = 0; i < 10; ++i)
        Engine::Step(Frame);
    OffscreenFrame frame(1280, 720);
    DrawFrames(state, frame);
    Engine::Reset();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160});
    b->ArgNames({"w", "h"})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_LevelFrame)->Apply(Sizes);
BENCHMARK(BM_FullScreenQuad)->Apply(Sizes);
BENCHMARK(BM_HomeScreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
