#include "game/scenes/StartupLoader.hpp"

#include "engine/core/Scene.hpp"

void StartupLoader::Start() {
    StartCoroutine(LoadNext());
}

Routine StartupLoader::LoadNext() {
    co_await WaitForSecondsRealtime{realSeconds};
    SceneManager::LoadScene(nextSceneIndex);
}
