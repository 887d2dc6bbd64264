#pragma once
// Window points (origin top-left, in the window manager's units) to the engine's UI pixels
// (origin bottom-left, in drawable pixels, which differ on high-density displays).
#include "engine/core/Math.hpp"

Vector2 UiPointFromWindow(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);
// The same for a movement (a drag or a finger's slide).
Vector2 UiDeltaFromWindow(Vector2 windowDelta, Vector2 windowSize, Vector2 drawableSize);
