// The logic of one frame (Engine::Step, nothing drawn) of the campaign's busiest level, with
// every enemy its spawners hold alive at once and fighting, beside the same level with its
// spawners kept shut.
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/content/Campaign.hpp"
#include "game/content/GameScenes.hpp"
#include "game/state/GameManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/NPCSpawner.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

namespace {
constexpr float Frame = 1.0f / 60;
// Twenty seconds of play: every sample of a repetition sees the whole crowd fighting.
constexpr int FramesPerRepetition = 1200;

void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Frame); ++i)
        Engine::Step(Frame);
}

// The level of the campaign that asks for the most kills, entered from the menu as a player
// does. Gives the number of enemies alive.
int EnterBusiestLevel(bool crowd) {
    Engine::Reset();
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    InstallGameScenes();
    SceneManager::LoadSceneNow(BuildIndex::Menu);
    Engine::Step(Frame);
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
    // The fight goes on however it goes: the player stands every shot.
    if (FPSPlayer* player = FPSPlayer::Instance.get()) player->hitPoints = 1e9f;
    // Each spawner lets all its enemies in at once instead of a few at a time, or none.
    std::vector<NPCSpawner*> spawners = FindObjectsOfType<NPCSpawner>();
    for (NPCSpawner* spawner : spawners) {
        spawner->maxAlive = spawner->spawnTotal;
        spawner->spawnInterval = 0;
        spawner->SetEnabled(crowd);
    }
    StepSeconds(8);
    return std::accumulate(spawners.begin(), spawners.end(), 0,
                           [](int sum, const NPCSpawner* s) { return sum + s->AliveCount(); });
}

void LogicFrame(benchmark::State& state, bool crowd) {
    const int alive = EnterBusiestLevel(crowd);
    if (crowd && alive == 0) state.SkipWithError("no enemy came in");
    for (auto _ : state)
        Engine::Step(Frame);
    state.counters["enemies"] = alive;
    Engine::Reset();
}

void BM_LogicFrameEveryEnemyAlive(benchmark::State& state) {
    LogicFrame(state, true);
}
BENCHMARK(BM_LogicFrameEveryEnemyAlive)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FramesPerRepetition)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LogicFrameNoEnemies(benchmark::State& state) {
    LogicFrame(state, false);
}
BENCHMARK(BM_LogicFrameNoEnemies)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FramesPerRepetition)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
