#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "kit/shooter/NPCSpawner.hpp"

#include <vector>

// Sets a level's fight up when its scene starts: time runs, the loading overlay goes, the
// start is reported, the kill target is shared among the first three spawners and the player
// is put at one of the start points.
class EnemySpawnHandler : public Behaviour {
  public:
    static inline Ref<EnemySpawnHandler> Instance;

    // The spawners that share the level's target; every one is a place new enemies appear.
    static constexpr int SharingSpawners = 3;

    std::vector<Ref<NPCSpawner>> NPCSpawners;
    std::vector<Ref<GameObject>> PlayerSpawnPoints;
    Ref<GameObject> Player; // inactive until placed

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Where the next enemy appears: any listed spawner, chosen at random.
    Transform* GetSpawnTransform() const;

  private:
    void split(int x, int n);
    bool HasSharingSpawners() const;
    void PlacePlayer();
};
