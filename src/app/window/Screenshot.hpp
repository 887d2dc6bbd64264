#pragma once
// F12: what the window shows right now, as a PNG in the data folder.
#include <string>

// Call after drawing and before presenting, with the drawable's size. Logs where the picture
// went.
void SaveScreenshot(int width, int height, const std::string& folder);
