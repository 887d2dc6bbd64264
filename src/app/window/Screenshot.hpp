#pragma once
// F12: what the window shows right now, as a PNG in the data folder.
struct SDL_Renderer;
#include <string>

// Call after drawing and before presenting. Logs where the picture went.
void SaveScreenshot(SDL_Renderer* renderer, const std::string& folder);
