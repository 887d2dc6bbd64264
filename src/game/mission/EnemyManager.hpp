#pragma once
#include "engine/core/GameObject.hpp"
#include "game/screens/SharedPanels/HidLoading.hpp"

// Swaps every killed enemy for a dead body. It also takes the loading overlay down after the
// scene load, by the same rule as the menus' overlay hider.
class EnemyManager : public HidLoading {
  public:
    static inline Ref<EnemyManager> Instance;

    Ref<GameObject> deadEnemy; // inactive template carrying a DeadEnemy

    void Awake() override;

    void Die(Transform* enemyTrans);
};
