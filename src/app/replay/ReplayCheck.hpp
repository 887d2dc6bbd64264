#pragma once
#include "app/AppOptions.hpp"

// `tarnvale --headless --replay FILE`: plays the replay without a window as fast as it goes,
// prints the mission's result and the end state's fingerprint; 1 when the file cannot be
// played or play parted from the recording (naming the first second where it did).
int RunReplayCheck(const AppOptions& options);
