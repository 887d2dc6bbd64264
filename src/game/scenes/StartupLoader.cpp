#include "game/scenes/StartupLoader.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/PlayerPrefs.hpp"

void StartupLoader::Start() {
    StartCoroutine(LoadNext());
}

Routine StartupLoader::LoadNext() {
    // No wait asked for costs no frame either.
    if (realSeconds > 0) co_await WaitForSecondsRealtime{realSeconds};
    // Nothing past the start-up scenes may read saved progress before it can be read.
    while (!PlayerPrefs::Loaded())
        co_await NextFrame{};
    SceneManager::LoadScene(nextSceneIndex);
}
