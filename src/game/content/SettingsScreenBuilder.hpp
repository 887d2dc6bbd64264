#pragma once
#include "game/menus/PausePopupWidget.hpp"
#include "game/menus/SettingsWidget.hpp"

// The settings screen and the pause popup. Both survive scene loads, so each is a root of
// its own with its own canvas, above the screens and below the top bar that shows over them.
namespace SettingsScreenBuilder {
// The top bar's settings button works over the pause popup too.
inline constexpr int PausePopupOrder = 5;
inline constexpr int SettingsOrder = 6;
// The slider's range; the stored default 0.75 sits inside it.
inline constexpr float SensitivityMin = 0.1f;
inline constexpr float SensitivityMax = 2.0f;

SettingsWidget* BuildSettings();
PausePopupWidget* BuildPausePopup();
} // namespace SettingsScreenBuilder
