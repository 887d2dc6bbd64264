#pragma once
// Draws the touch controls (stick, fire and aim buttons) over the frame.
struct SDL_Renderer;
class TouchControls;

void DrawTouchOverlay(SDL_Renderer* renderer, const TouchControls& touch);
