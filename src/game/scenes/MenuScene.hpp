#pragma once

// The menu scene: the game manager, the shared persistent panels (top bar, message popup,
// loading overlay, save notice, settings, pause popup, controls), the daily reward package,
// and every menu screen: home, daily reward, campaign map, shop, talents, rankings, profile.
namespace MenuScene {
inline constexpr const char* Name = "Menu";

void Build();
} // namespace MenuScene
