#pragma once
// The touch controls (stick and round buttons) as shapes drawn over the frame.
#include "app/ui/UiRenderer.hpp"

#include <vector>

class TouchControls;

// For a window `height` pixels tall.
std::vector<OverlayShape> TouchOverlay(const TouchControls& touch, int height);
