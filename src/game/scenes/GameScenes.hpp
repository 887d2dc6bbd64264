#pragma once
// The build list of the game: start-up scenes, the menu scene and one scene per level.
// Installed once at start by the app (and by tests that play through the real scenes).
void InstallGameScenes();
// The build index the game starts from: the splash, or the ads manager's scene when the
// splash is left out (a start that is being timed).
int FirstSceneIndex(bool splash = true);
