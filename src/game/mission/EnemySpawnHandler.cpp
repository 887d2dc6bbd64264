/*
 * Prepares a level when its scene starts and supplies spawn places during the fight. Start clears
 * the loading overlay, reads the current level from the GameManager, divides its kill target among
 * the leading spawners and finally places the player. While enabled, the handler also lends
 * GetSpawnTransform to the spawners through a shared hook. Bad scene data is logged and the rest
 * of the setup goes on.
 */
#include "game/mission/EnemySpawnHandler.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/GameManager.hpp"
#include "kit/ads/AdsManager.hpp"

#include <algorithm>
#include <cstddef>

namespace {
std::string SceneName() {
    return SceneManager::GetActiveScene().name;
}
} // namespace

void EnemySpawnHandler::Awake() {
    Instance = this;
}

void EnemySpawnHandler::OnEnable() {
    // Looks the handler up at each call instead of capturing this, so the hook holds no pointer to
    // it.
    NPCSpawner::spawnTransform = [] { return IfPresent(&EnemySpawnHandler::GetSpawnTransform); };
}

void EnemySpawnHandler::OnDisable() {
    NPCSpawner::spawnTransform = nullptr;
}

void EnemySpawnHandler::Start() {
    Time::timeScale = 1;
    // The overlay that covered the way here comes down once its loading sequence is over.
    if (MyLoading* loading = MyLoading::Instance.get()) {
        loading->SceneStarted();
    } else if (GameObject* overlay = GameObject::Find(MyLoading::ObjectName);
               overlay && overlay->transform->childCount() > 0) {
        // Only the overlay's first child is switched off; the overlay object itself stays active.
        overlay->transform->GetChild(0)->gameObject->SetActive(false);
    }

    // Without a manager no target is known, so the spawners keep the totals the scene gave them.
    const GameManager* manager = GameManager::Instance.get();
    if (!manager) {
        Debug::LogError("EnemySpawnHandler in " + SceneName() +
                        ": no game manager names the level");
    } else {
        if (AdsManager* ads = AdsManager::Instance.get())
            ads->selectedLevel = manager->currentLevel.Id;
        IfPresent(&AdsCall::StartEvent);
        Debug::Log("Selected level: " + std::to_string(manager->currentLevel.Id));
        const auto episode = static_cast<std::size_t>(manager->currentEpisode.Id);
        const auto level = static_cast<std::size_t>(manager->currentLevel.Id);
        // Both ids index vectors, so they are checked first; a negative id cast to size_t turns
        // huge and fails here too.
        if (episode < manager->episodes.size() &&
            level < manager->episodes[episode].levels.size()) {
            // split indexes and dereferences the spawners unchecked, so this test must come first.
            if (HasSharingSpawners())
                split(manager->episodes[episode].levels[level].levelTarget, SharingSpawners);
        } else {
            Debug::LogError("EnemySpawnHandler in " + SceneName() +
                            ": the current level is not in the campaign");
        }
    }
    // Reached after every error above, so the player is placed even when the level data is
    // unusable.
    PlacePlayer();
}

bool EnemySpawnHandler::HasSharingSpawners() const {
    // The size is compared first, which keeps the iterator range inside the list.
    const bool ready = NPCSpawners.size() >= SharingSpawners &&
                       std::all_of(NPCSpawners.begin(), NPCSpawners.begin() + SharingSpawners,
                                   [](const Ref<NPCSpawner>& s) { return bool(s); });
    if (!ready)
        Debug::LogError("Level scene " + SceneName() + ": EnemySpawnHandler needs " +
                        std::to_string(SharingSpawners) +
                        " enemy spawners at the head of its list; the spawners keep their totals");
    return ready;
}

void EnemySpawnHandler::split(int x, int n) {
    // Fewer kills than spawners would leave some with a share of zero; the totals stay unchanged
    // instead.
    if (x < n) {
        Debug::LogError("Error");
        return;
    }
    const int q = x / n;
    // What is left after equal shares: for x = 20 and n = 3, q is 6 and r is 2, so the shares are
    // 6, 7 and 7.
    const int r = x - q * n;
    // The larger shares go to the last spawners.
    for (int i = 0; i < n; ++i)
        NPCSpawners[static_cast<std::size_t>(i)]->spawnTotal = i >= n - r ? q + 1 : q;
}

void EnemySpawnHandler::PlacePlayer() {
    if (!Player) {
        Debug::LogError("Level scene " + SceneName() + ": EnemySpawnHandler has no Player");
        return;
    }
    if (PlayerSpawnPoints.empty()) {
        Debug::LogError("Level scene " + SceneName() +
                        ": EnemySpawnHandler has no player spawn point; the player starts where "
                        "the scene put it");
    } else {
        const auto& point = PlayerSpawnPoints[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(PlayerSpawnPoints.size())))];
        // An empty slot in the list leaves the player where the scene put it.
        if (point) Player->transform->SetPosition(point->transform->position());
    }
    // Switched on after the move, so code that runs on activation finds the player at its start
    // point.
    Player->SetActive(true);
}

// Draws from the whole list, not just the sharing spawners. Returns null when the list is empty or
// the drawn slot is, so callers must allow for it.
Transform* EnemySpawnHandler::GetSpawnTransform() const {
    if (NPCSpawners.empty()) return nullptr;
    const auto& spawner = NPCSpawners[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(NPCSpawners.size())))];
    return spawner ? spawner->transform : nullptr;
}
