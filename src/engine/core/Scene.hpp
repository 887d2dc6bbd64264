#pragma once
#include "engine/core/Event.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
  public:
    int buildIndex = -1;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    ~Scene();
};

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

// One entry of the build list: a name and the builder that lays out the scene's objects.
struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

class SceneManager {
  public:
    static void SetBuildList(std::vector<SceneEntry> scenes);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name); // -1 when absent
    // The swap happens at the end of the current frame.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // The same, one frame later.
    static void LoadSceneAsync(int buildIndex);
    static void LoadSceneAsync(const std::string& name);
    static SceneInfo GetActiveScene();
    static bool IsLoadPending();
    // Loads at once, outside the frame: for start-up and tests.
    static void LoadSceneNow(int buildIndex);
    // Raised after a scene's builder ran and its objects woke.
    static inline Event<SceneInfo> sceneLoaded;
    // Raised once the old scene is gone, before the new one's builder runs.
    static inline Event<SceneInfo> sceneBuilding;
};
