#pragma once
#include "app/AppOptions.hpp"

// `tarnvale --headless --script FILE`: the game without a window, driven by the script.
// Gives the process's exit status.
int RunHeadlessScript(const AppOptions& options);
