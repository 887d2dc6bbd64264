#pragma once
#include "app/AppOptions.hpp"

// `tarnvale --autoplay N`: the game without a window at fixed 1/60 s frames, played by the
// bot for N missions. Gives the process's exit status: 0 when all were played, 1 when the
// bot got stuck or the game quit on its own.
int RunAutoplay(const AppOptions& options);
