// The logic of one frame (Engine::Step, nothing drawn) of the campaign's busiest level with
// the briefing closed (the countdown and the look camera running) and 0, 26, 100 or 400
// enemies alive at once and fighting: the figures show how the cost grows with the crowd.
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/content/Campaign.hpp"
#include "game/content/GameScenes.hpp"
#include "game/mission/LevelTargetHandler.hpp"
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

int AliveCount(const std::vector<NPCSpawner*>& spawners) {
    return std::accumulate(spawners.begin(), spawners.end(), 0,
                           [](int sum, const NPCSpawner* s) { return sum + s->AliveCount(); });
}

// The level of the campaign that asks for the most kills, entered from the menu as a player
// does, its briefing closed, and `enemies` let in at once. Gives the number alive.
int EnterBusiestLevel(int enemies) {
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
    for (LevelTargetHandler* briefing : FindObjectsOfType<LevelTargetHandler>())
        if (briefing->playButton) briefing->playButton->Press();
    Engine::Step(Frame);
    // The fight goes on however it goes: the player stands every shot.
    if (FPSPlayer* player = FPSPlayer::Instance.get()) player->hitPoints = 1e9f;
    // The crowd is shared out among the spawners, each letting its share in at once.
    std::vector<NPCSpawner*> spawners = FindObjectsOfType<NPCSpawner>();
    const int count = static_cast<int>(spawners.size());
    for (int i = 0; i < count; ++i) {
        NPCSpawner* spawner = spawners[static_cast<std::size_t>(i)];
        spawner->spawnTotal = enemies / count + (i < enemies % count ? 1 : 0);
        spawner->maxAlive = spawner->spawnTotal;
        spawner->spawnInterval = 0;
        spawner->firstSpawnDelay = 0;
    }
    StepSeconds(8);
    return AliveCount(spawners);
}

void BM_LogicFrame(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    const int alive = EnterBusiestLevel(wanted);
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
} // namespace

BENCHMARK_MAIN();
