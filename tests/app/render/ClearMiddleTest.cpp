/*
 * Checks the rectangle ClearMiddle returns for small pictures with see-through parts. Each case
 * pairs a function saying which texels are clear with the rectangle expected, and one loop paints
 * the picture, makes the call and compares. An empty rectangle stands for no usable clear middle.
 */
#include "app/render/ClearMiddle.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A 20 x 10 picture, opaque but for the texels `clear` says are clear.
template <class Clear> std::vector<std::uint8_t> Picture(Clear clear) {
    std::vector<std::uint8_t> rgba(20 * 10 * 4, 255);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            if (clear(x, y)) rgba[static_cast<std::size_t>(y * 20 + x) * 4 + 3] = 0;
    return rgba;
}

struct ClearCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*clear)(int x, int y);
    Rect middle; // in texels
};

TEST(ClearMiddle, IsTheClearRectangleAboutTheCentreATexelIn) {
    const ClearCase cases[] = {
        {"all opaque", [](int, int) { return false; }, {}},
        {"all clear", [](int, int) { return true; }, {1, 1, 18, 8}},
        {"a clear window",
         [](int x, int y) { return x >= 4 && x < 16 && y >= 2 && y < 8; },
         {5, 3, 10, 4}},
        {"colour at the centre", [](int x, int y) { return !(x == 10 && y == 5); }, {}},
        // The widest of the rectangles that fit: the long bar, not the short tall one.
        {"a cross",
         [](int x, int y) { return (y >= 3 && y < 7) || (x >= 9 && x < 12); },
         {1, 4, 18, 2}},
        {"off the centre",
         [](int x, int y) { return x >= 2 && x < 14 && y >= 1 && y < 7; },
         {3, 2, 10, 4}},
        {"too narrow to leave a texel each side", [](int x, int) { return x >= 9 && x < 11; }, {}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> rgba = Picture(c.clear);
        const Rect uv = ClearMiddle(rgba.data(), 20, 10, 20 * 4);
        // The answer comes as fractions of the picture and is scaled back to texels. The clear
        // window spans x 4 to 15 and y 2 to 7; a texel in on each side leaves {5, 3, 10, 4}.
        const Rect texels{uv.x * 20, uv.y * 10, uv.width * 20, uv.height * 10};
        EXPECT_NEAR(texels.x, c.middle.x, 1e-4f);
        EXPECT_NEAR(texels.y, c.middle.y, 1e-4f);
        EXPECT_NEAR(texels.width, c.middle.width, 1e-4f);
        EXPECT_NEAR(texels.height, c.middle.height, 1e-4f);
    }
}
} // namespace
