#pragma once

// The menu scene: the game manager, the shared persistent panels, the home screen, the
// daily reward screen and the campaign map. Screens of the menus not built here (shop,
// talents, settings, rankings, profile) slot in beside them; their buttons already exist.
namespace MenuScene {
inline constexpr const char* Name = "Menu";

void Build();
} // namespace MenuScene
