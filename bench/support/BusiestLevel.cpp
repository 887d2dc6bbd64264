/*
 * Drives the game without a player at the controls into its level with the highest kill target,
 * and sets how many enemies are in it. Each entry point builds on the one before: a reset game at
 * the menu, then the briefing, then the fight. They all work on the engine's global state, so
 * starting again discards the fight in progress. Spawner pointers from Enter are then passed to
 * the functions that share out, let in and count enemies.
 */
#include "support/BusiestLevel.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Screen.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/mission/LevelTargetHandler.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/state/GameManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <memory>
#include <numeric>

namespace BusiestLevel {

void StepOnly() {
    Engine::Step(Frame);
}

void StepSeconds(float seconds, const FrameStep& step) {
    // The cast drops a part frame: 0.04 s is 2.4 frames, so 2 steps.
    for (int i = 0; i < static_cast<int>(seconds / Frame); ++i)
        step();
}

void StartGame(int width, int height) {
    Engine::Reset();
    // Every repetition plays the same fight, so they differ only by the machine's noise.
    Random::InitState(1);
    Screen::width = width;
    Screen::height = height;
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    InstallGameScenes();
    SceneManager::LoadSceneNow(BuildIndex::Menu);
    Engine::Step(Frame);
}

void EnterBriefing(int width, int height, const FrameStep& step) {
    StartGame(width, height);
    GameManager* manager = GameManager::Instance.get();
    const Episode* busiestEpisode = nullptr;
    const Level* busiest = nullptr;
    // On a tie the first level found stays, since only a higher target replaces it. The pointers
    // refer into the manager's own list, which must hold at least one level.
    for (const Episode& episode : manager->episodes)
        for (const Level& level : episode.levels)
            if (!busiest || level.levelTarget > busiest->levelTarget) {
                busiest = &level;
                busiestEpisode = &episode;
            }
    manager->PlayGame(*busiestEpisode, *busiest);
    StepSeconds(2.5f, step);
    step();
}

std::vector<NPCSpawner*> Enter(int width, int height, const FrameStep& step) {
    EnterBriefing(width, height, step);
    // Presses Play on every handler that has the button; the step after it runs a frame before the
    // player and spawners are looked up.
    for (LevelTargetHandler* briefing : FindObjectsOfType<LevelTargetHandler>())
        if (briefing->playButton) briefing->playButton->Press();
    step();
    // The fight goes on however it goes.
    if (FPSPlayer* player = FPSPlayer::Instance.get()) player->hitPoints = 1e9f;
    return FindObjectsOfType<NPCSpawner>();
}

int TotalOf(const std::vector<NPCSpawner*>& spawners) {
    return std::accumulate(spawners.begin(), spawners.end(), 0,
                           [](int sum, const NPCSpawner* s) { return sum + s->spawnTotal; });
}

void Share(const std::vector<NPCSpawner*>& spawners, int enemies) {
    const int count = static_cast<int>(spawners.size());
    for (int i = 0; i < count; ++i) {
        NPCSpawner* spawner = spawners[static_cast<std::size_t>(i)];
        // The remainder goes one each to the first spawners: 10 enemies over 4 give 3, 3, 2, 2.
        // With no spawners the loop never runs, so nothing divides by zero.
        spawner->spawnTotal = enemies / count + (i < enemies % count ? 1 : 0);
        // The cap equals the share, so it holds none of them back.
        spawner->maxAlive = spawner->spawnTotal;
        spawner->spawnInterval = 0;
        spawner->firstSpawnDelay = 0;
    }
}

int LetIn(const std::vector<NPCSpawner*>& spawners, int enemies) {
    if (spawners.empty()) return 0;
    Share(spawners, enemies);
    // These frames are stepped without drawing, whatever step the level was entered with.
    StepSeconds(8);
    return AliveOf(spawners);
}

int AliveOf(const std::vector<NPCSpawner*>& spawners) {
    return std::accumulate(spawners.begin(), spawners.end(), 0,
                           [](int sum, const NPCSpawner* s) { return sum + s->AliveCount(); });
}

int EnterFullJustHit(int width, int height) {
    const std::vector<NPCSpawner*> spawners = Enter(width, height);
    // The total is read before sharing overwrites each spawnTotal; the sum stays the same, only
    // its spread changes.
    const int alive = LetIn(spawners, TotalOf(spawners));
    if (FPSPlayer* player = FPSPlayer::Instance.get())
        player->ApplyDamage(10, player->transform->position() + Vector3(3, 0, 3));
    Engine::Step(Frame);
    return alive;
}

} // namespace BusiestLevel
