/*
 * Builds the touch controls as translucent discs in the form the UI renderer takes for its
 * overlay.
 */
#include "app/window/TouchOverlay.hpp"

#include "app/input/TouchControls.hpp"

#include <cmath>

namespace {
// A disc of the touch controls (window pixels, origin top left) in UI pixels.
OverlayShape Disc(TouchControls::Circle circle, Color color, int height) {
    constexpr int Segments = 32;
    OverlayShape disc{{}, color};
    Vector2 c{circle.center.x, static_cast<float>(height) - circle.center.y};
    disc.shape.vertices.push_back({c, {0, 0}});
    // A fan around vertex 0. The rim point added at step i has index i + 1, so step 1 gives
    // triangle 0, 1, 2, and step 32 gives 0, 32, 33, where point 33 lies on point 1 and closes the
    // circle.
    for (int i = 0; i <= Segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / Segments;
        disc.shape.vertices.push_back(
            {c + Vector2(std::cos(a), std::sin(a)) * circle.radius, {0, 0}});
        if (i > 0) disc.shape.indices.insert(disc.shape.indices.end(), {0, i, i + 1});
    }
    return disc;
}
} // namespace

// The knob follows its base so that it lies on top; a held button is more opaque.
std::vector<OverlayShape> TouchOverlay(const TouchControls& touch, int height) {
    return {
        Disc(touch.stickBase(), {1, 1, 1, 50 / 255.0f}, height),
        Disc(touch.stickKnob(), {1, 1, 1, 110 / 255.0f}, height),
        Disc(touch.fireButton(), Color::Hex(0xdc3c32, touch.firing() ? 200 / 255.0f : 120 / 255.0f),
             height),
        Disc(touch.aimButton(), Color::Hex(0x508ce6, touch.aiming() ? 200 / 255.0f : 120 / 255.0f),
             height),
    };
}
