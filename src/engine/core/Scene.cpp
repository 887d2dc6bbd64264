/*
 * Front end to the scene state held in World: the build list, the active scene and the pending
 * load. LoadScene only records an index and a delay there, while LoadSceneNow calls World
 * directly. Names are first turned into indices by BuildIndexOf, and a request that fails its
 * check logs an error and leaves the pending load as it was.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"

// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) {
    World::Get().buildList = std::move(scenes);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(World::Get().buildList.size());
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = World::Get().buildList;
    // With duplicate names the first entry wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(int buildIndex) {
    World& w = World::Get();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // A later request replaces an earlier one.
    w.pendingLoad = buildIndex;
    w.pendingLoadDelayFrames = 0;
}

void SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the build list");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadSceneAsync(int buildIndex) {
    LoadScene(buildIndex);
    // LoadScene sets the delay to 0, so the 1 must be written after it.
    if (World::Get().pendingLoad == buildIndex) World::Get().pendingLoadDelayFrames = 1;
}

void SceneManager::LoadSceneAsync(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the build list");
        return;
    }
    LoadSceneAsync(index);
}

SceneInfo SceneManager::GetActiveScene() {
    World& w = World::Get();
    return {w.active->buildIndex, w.active->name};
}

bool SceneManager::IsLoadPending() {
    return World::Get().pendingLoad >= 0;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    World::Get().LoadNow(buildIndex);
}
