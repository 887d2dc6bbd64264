/*
 * Checks the conversion from window points, counted from the top left, to drawable pixels counted
 * from the bottom left.
 */
#include "app/input/ScreenPoints.hpp"

#include <gtest/gtest.h>

namespace {
struct PointCase {
    Vector2 window, windowSize, drawable, ui;
};

TEST(ScreenPoints, WindowPointsBecomeBottomLeftDrawablePixels) {
    // In the last row x is 100 * 2560 / 1280 = 200, and y is 1440 - 20 * 2 = 1400.
    const PointCase cases[] = {
        {{0, 0}, {1280, 720}, {1280, 720}, {0, 720}}, // top left
        {{0, 720}, {1280, 720}, {1280, 720}, {0, 0}}, // bottom left
        {{100, 20}, {1280, 720}, {1280, 720}, {100, 700}},
        {{100, 20}, {1280, 720}, {2560, 1440}, {200, 1400}}, // a high-density display
    };
    for (const auto& c : cases) {
        Vector2 p = UiPointFromWindow(c.window, c.windowSize, c.drawable);
        EXPECT_FLOAT_EQ(p.x, c.ui.x);
        EXPECT_FLOAT_EQ(p.y, c.ui.y);
    }
    // A delta is scaled and flipped, but the height is not added.
    Vector2 d = UiDeltaFromWindow({10, 5}, {1280, 720}, {2560, 1440});
    EXPECT_FLOAT_EQ(d.x, 20);
    EXPECT_FLOAT_EQ(d.y, -10); // down the window is down the canvas
}
} // namespace
