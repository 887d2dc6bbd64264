#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/shooter/CharacterDamage.hpp"

#include <functional>
#include <vector>

class Transform;

// Creates its share of NPCs one at a time during the mission, at intervals of scaled time,
// while fewer than maxAlive of them are alive.
class NPCSpawner : public Behaviour {
  public:
    // Asked for the place of every new NPC (the game picks among all spawners); when it is
    // empty or answers null the spawner's own transform is used.
    static inline std::function<Transform*()> spawnTransform;

    // Inactive template carrying a CharacterDamage; copies are activated when placed.
    Ref<GameObject> npcTemplate;
    // How many NPCs this spawner creates in the level; set by the game at level start.
    int spawnTotal = 3;
    int maxAlive = 2;
    float firstSpawnDelay = 1.0f;
    float spawnInterval = 4.0f;

    // Every NPC created so far, in order.
    const std::vector<Ref<CharacterDamage>>& Spawned() const { return spawned; }
    int SpawnedCount() const { return static_cast<int>(spawned.size()); }
    int AliveCount() const;

    void Start() override;
    void Update() override;

  private:
    void Spawn();
    std::vector<Ref<CharacterDamage>> spawned;
    float nextSpawnTime = 0.0f;
};
