#pragma once

// The scenes the game opens with: a splash, then the ads manager's own scene, which hands
// over to the menu scene.
namespace StartupScenes {
inline constexpr const char* SplashName = "Splash";
inline constexpr const char* AdsManagerName = "AdsManager";
// Real seconds the splash stays up.
inline constexpr float SplashSeconds = 1.5f;

void BuildSplash();
void BuildAdsManager();
} // namespace StartupScenes
