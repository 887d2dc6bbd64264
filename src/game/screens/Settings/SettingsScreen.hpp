#pragma once
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "game/screens/SharedPanels/SharedPanelsScreen.hpp"

// The settings screen and the pause popup. Both survive scene loads, so each is a root of
// its own with its own canvas above the screens.
namespace SettingsScreen {
// Below the top bar, whose settings button works over the pause popup too.
inline constexpr int PausePopupOrder = 5;
// Above the top bar: the settings are modal. The bar stays in view beneath a shade, but a
// screen it opened now would open behind them.
inline constexpr int SettingsOrder = SharedPanelsScreen::TopBarOrder + 1;
// The slider's range; the stored default 0.75 sits inside it.
inline constexpr float SensitivityMin = 0.1f;
inline constexpr float SensitivityMax = 2.0f;

SettingsWidget* Build();
PausePopupWidget* BuildPausePopup();
} // namespace SettingsScreen
