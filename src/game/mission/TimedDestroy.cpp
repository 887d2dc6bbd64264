/*
 * Start launches a coroutine that sleeps for duration, then destroys its own object.
 */
#include "game/mission/TimedDestroy.hpp"

#include "engine/core/GameObject.hpp"

void TimedDestroy::Start() {
    StartCoroutine(DestroyLater());
}

Routine TimedDestroy::DestroyLater() {
    co_await WaitForSeconds{duration};
    Destroy(gameObject);
}
