// What a frame costs the GPU renderer (Mesa's llvmpipe where there is no GPU): the campaign's
// busiest level in play, HUD included, every enemy alive and the damage tint on, beside one
// full-screen textured quad on the same context, at 1280 x 720, 1920 x 1080 and 3840 x 2160;
// and the home screen.
#include "app/render/OffscreenFrame.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "support/BusiestLevel.hpp"

#include <benchmark/benchmark.h>

namespace {
using BusiestLevel::Frame;

// The busiest level with every enemy of its spawners let in at once and the player just hit.
// Gives the number of enemies alive.
int EnterBusiestLevelJustHit(int width, int height) {
    const std::vector<NPCSpawner*> spawners = BusiestLevel::Enter(width, height);
    const int alive = BusiestLevel::LetIn(spawners, BusiestLevel::TotalOf(spawners));
    if (FPSPlayer* player = FPSPlayer::Instance.get())
        player->ApplyDamage(10, player->transform->position() + Vector3(3, 0, 3));
    Engine::Step(Frame);
    return alive;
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
    BusiestLevel::StartGame(1280, 720);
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
