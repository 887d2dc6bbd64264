/*
 * Passes a death on to the EnemyManager, when there is one, and spawns a copy of the effect
 * template at a hit position.
 */
#include "game/mission/MyEnemy.hpp"

#include "engine/core/GameObject.hpp"
#include "game/mission/EnemyManager.hpp"

void MyEnemy::Die() {
    if (EnemyManager::Instance) EnemyManager::Instance->Die(transform);
}

void MyEnemy::HitEffect(Vector3 hitPos) {
    if (!hitEffect) return;
    Instantiate(hitEffect->gameObject, hitPos, Quaternion::identity())->SetActive(true);
}
