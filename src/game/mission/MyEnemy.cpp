/*
 * Forwards an enemy's death to the EnemyManager and creates its hit effects.
 */
#include "game/mission/MyEnemy.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/IfPresent.hpp"
#include "game/mission/EnemyManager.hpp"

void MyEnemy::Die() {
    IfPresent(&EnemyManager::Die, transform);
}

void MyEnemy::HitEffect(Vector3 hitPos) {
    if (!hitEffect) return;
    // The copy is switched on explicitly, so the template may stay inactive.
    Instantiate(hitEffect->gameObject, hitPos, Quaternion::identity())->SetActive(true);
}
