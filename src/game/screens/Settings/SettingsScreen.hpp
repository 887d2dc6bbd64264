#pragma once
#include "game/content/SharedPanelsBuilder.hpp"
#include "game/menus/PausePopupWidget.hpp"
#include "game/menus/SettingsWidget.hpp"

// The settings screen and the pause popup. Both survive scene loads, so each is a root of
// its own with its own canvas above the screens.
namespace SettingsScreenBuilder {
// Below the top bar, whose settings button works over the pause popup too.
inline constexpr int PausePopupOrder = 5;
// Above the top bar: the settings are modal. The bar stays in view beneath a shade, but a
// screen it opened now would open behind them.
inline constexpr int SettingsOrder = SharedPanelsBuilder::TopBarOrder + 1;
// The slider's range; the stored default 0.75 sits inside it.
inline constexpr float SensitivityMin = 0.1f;
inline constexpr float SensitivityMax = 2.0f;

SettingsWidget* BuildSettings();
PausePopupWidget* BuildPausePopup();
} // namespace SettingsScreenBuilder
