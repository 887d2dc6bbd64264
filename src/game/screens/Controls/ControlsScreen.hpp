#pragma once
#include "game/screens/Controls/ControlsWidget.hpp"
#include "game/screens/Settings/SettingsScreen.hpp"

// The controls screen: a root of its own that survives scene loads, like the settings
// screen and the pause popup that open it.
namespace ControlsScreen {
// Over the settings screen, which opens it.
inline constexpr int ControlsOrder = SettingsScreen::SettingsOrder + 1;

ControlsWidget* Build();
} // namespace ControlsScreen
