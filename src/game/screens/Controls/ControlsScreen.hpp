#pragma once
#include "game/content/SettingsScreenBuilder.hpp"
#include "game/menus/ControlsWidget.hpp"

// The controls screen: a root of its own that survives scene loads, like the settings
// screen and the pause popup that open it.
namespace ControlsScreenBuilder {
// Over the settings screen, which opens it.
inline constexpr int ControlsOrder = SettingsScreenBuilder::SettingsOrder + 1;

ControlsWidget* BuildControls();
} // namespace ControlsScreenBuilder
