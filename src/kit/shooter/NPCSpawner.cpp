/*
 * Keeps a small crowd of NPCs going by copying an inactive template, at most one copy per Update.
 * Start sets the first due time, and Update checks quota, clock, living count and template before
 * it lets Spawn place a copy. The list of created NPCs is not shortened when one dies, so its
 * length serves as the count against the quota.
 */
#include "kit/shooter/NPCSpawner.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>

int NPCSpawner::AliveCount() const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [](const auto& npc) {
        return npc && !npc->IsDead() && npc->gameObject->activeInHierarchy();
    }));
}

void NPCSpawner::Start() {
    nextSpawnTime = Time::time + firstSpawnDelay;
    if (!npcTemplate || !npcTemplate->GetComponentInChildren<CharacterDamage>(true))
        Debug::LogError("NPCSpawner on " + gameObject->name +
                        ": npcTemplate with a CharacterDamage is missing");
}

void NPCSpawner::Update() {
    if (SpawnedCount() >= spawnTotal || Time::time < nextSpawnTime) return;
    if (AliveCount() >= maxAlive) return;
    if (!npcTemplate || !npcTemplate->GetComponentInChildren<CharacterDamage>(true)) return;
    Spawn();
    // Counted from the spawn itself: once the interval has passed, a death is made good on the
    // next Update.
    nextSpawnTime = Time::time + spawnInterval;
}

void NPCSpawner::Spawn() {
    Transform* where = spawnTransform ? spawnTransform() : nullptr;
    if (!where) where = transform;
    Debug::LogDebug(where->gameObject->name);
    GameObject* npc = Instantiate(npcTemplate.get(), where->position(), where->rotation());
    npc->SetActive(true);
    spawned.emplace_back(npc->GetComponentInChildren<CharacterDamage>());
}
