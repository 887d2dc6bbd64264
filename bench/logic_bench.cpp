// The logic of one frame (Engine::Step, nothing drawn) of the campaign's busiest level with
// the briefing closed (the countdown and the look camera running) and 0, 26, 100 or 400
// enemies alive at once and fighting: the figures show how the cost grows with the crowd.
// And leaving that level for the menu with 0, 100 or 400 enemies in it.
#include "engine/core/EngineCore.hpp"
#include "engine/core/Scene.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/scenes/MenuScene.hpp"
#include "support/BusiestLevel.hpp"

#include <benchmark/benchmark.h>

namespace {
using BusiestLevel::Frame;

// Twenty seconds of play: every sample of a repetition sees the whole crowd fighting.
constexpr int FramesPerRepetition = 1200;

void BM_LogicFrame(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    const int alive = BusiestLevel::LetIn(BusiestLevel::Enter(1280, 720), wanted);
    if (alive != wanted) state.SkipWithError("not every enemy came in");
    for (auto _ : state)
        Engine::Step(Frame);
    // A mission that ended midway would have measured a stopped game.
    if (Time::timeScale != 1.0f) state.SkipWithError("the mission ended while measured");
    state.counters["enemies"] = alive;
    Engine::Reset();
}
BENCHMARK(BM_LogicFrame)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(26)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FramesPerRepetition)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// From the call that leaves the level to the menu standing in its place: every object of the
// level disabled and destroyed, and the menu built.
void BM_LeaveLevel(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const int alive = BusiestLevel::LetIn(BusiestLevel::Enter(1280, 720), wanted);
        if (alive != wanted) state.SkipWithError("not every enemy came in");
        state.ResumeTiming();
        SceneManager::LoadScene(BuildIndex::Menu);
        for (int frames = 0; SceneManager::GetActiveScene().name != MenuScene::Name; ++frames) {
            if (frames == 600) {
                state.SkipWithError("the menu never came");
                break;
            }
            Engine::Step(Frame);
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_LeaveLevel)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
