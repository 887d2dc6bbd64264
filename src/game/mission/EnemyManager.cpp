/*
 * Puts a copy of the body template where the enemy stood, then deactivates the enemy, even when
 * the template is missing.
 */
#include "game/mission/EnemyManager.hpp"

#include "engine/platform/Debug.hpp"

void EnemyManager::Awake() {
    Instance = this;
}

void EnemyManager::Die(Transform* enemyTrans) {
    if (!enemyTrans) return;
    if (deadEnemy) {
        GameObject* body =
            Instantiate(deadEnemy.get(), enemyTrans->position(), enemyTrans->rotation());
        // A copy of an inactive template starts inactive, so its Start waits for this.
        body->SetActive(true);
    } else {
        Debug::LogError("EnemyManager on " + gameObject->name + ": deadEnemy is missing");
    }
    // Kept in the scene, out of play.
    enemyTrans->gameObject->SetActive(false);
}
