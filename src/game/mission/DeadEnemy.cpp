/*
 * Starts a coroutine that waits on unscaled time, then deactivates the body without destroying it.
 */
#include "game/mission/DeadEnemy.hpp"

#include "engine/core/GameObject.hpp"

void DeadEnemy::Start() {
    StartCoroutine(HideLater());
}

Routine DeadEnemy::HideLater() {
    co_await WaitForSecondsRealtime{VisibleSeconds};
    gameObject->SetActive(false);
}
