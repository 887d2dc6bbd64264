/*
 * Scales window coordinates to drawable pixels and flips y.
 */
#include "app/input/ScreenPoints.hpp"

namespace {
Vector2 Scale(Vector2 windowSize, Vector2 drawableSize) {
    // A zero window size gives scale 1 instead of a division by zero.
    return {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
            windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f};
}
} // namespace

Vector2 UiPointFromWindow(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize) {
    Vector2 s = Scale(windowSize, drawableSize);
    // With a window 800 high and a drawable 1600 high, y 100 becomes 1600 - 200 = 1400.
    return {windowPoint.x * s.x, drawableSize.y - windowPoint.y * s.y};
}

Vector2 UiDeltaFromWindow(Vector2 windowDelta, Vector2 windowSize, Vector2 drawableSize) {
    Vector2 s = Scale(windowSize, drawableSize);
    return {windowDelta.x * s.x, -windowDelta.y * s.y};
}
