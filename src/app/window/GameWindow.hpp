#pragma once
#include "app/AppOptions.hpp"

// `tarnvale`: the game in a resizable window until the player closes it or the game quits.
// Gives the process's exit status.
int RunGameWindow(const AppOptions& options);
