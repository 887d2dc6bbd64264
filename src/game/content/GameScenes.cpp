#include "game/content/GameScenes.hpp"

#include "engine/core/Scene.hpp"

// Filled in as the scenes are built; the menu scene keeps build index 0.
void InstallGameScenes() { SceneManager::SetBuildList({{"Menu", [] {}}}); }

int FirstSceneIndex() { return 0; }
