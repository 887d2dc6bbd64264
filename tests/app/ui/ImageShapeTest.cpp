/*
 * Checks the triangles built for an image: how much of a rectangle they cover, where they lie, and
 * which point of the picture each corner reads. Area and Bounds reduce a shape to a number and a
 * box, so the expectations do not depend on how the shape is cut into triangles. The fill table
 * needs both, since the left and right quarters share an area and differ only in place. Positions
 * have y upwards with the origin at the bottom left, while v is 1 at the bottom edge.
 */
#include "app/ui/ImageShape.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Halves the cross product of two edges of each triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so an overlap shows as too large an area.
float Area(const ImageShape& s) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        Vector2 a = s.vertices[s.indices[i]].position, b = s.vertices[s.indices[i + 1]].position,
                c = s.vertices[s.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Goes by the vertices and ignores the indices, so a vertex that no triangle uses still widens the
// box. A shape without vertices gives a negative size, as the starting limits are never replaced.
Rect Bounds(const ImageShape& s) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : s.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The meaning of origin depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom
// and 1 top for Vertical, and for Radial360 0 is bottom, 1 right and 2 top.
ImageFill Filled(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
    return {Image::Type::Filled, method, origin, clockwise, amount};
}

struct FillCase {
    const char* what;
    ImageFill fill;
    Rect covered; // bounds of the drawn part of a 200 x 100 rect at (0, 0)
    float area;
};

TEST(ImageShape, FillsCoverTheirShareFromTheirOrigin) {
    using M = Image::FillMethod;
    // Radial shares are true angles about the centre (100, 50), not shares of the area. An eighth
    // from the bottom is the triangle (100, 50), (100, 0), (50, 0): 50 * 50 / 2 = 1250, though an
    // eighth of the rect would be 2500.
    const FillCase cases[] = {
        {"simple", {}, {0, 0, 200, 100}, 20000},
        {"horizontal from the left", Filled(M::Horizontal, 0, 0.25f), {0, 0, 50, 100}, 5000},
        {"horizontal from the right", Filled(M::Horizontal, 1, 0.25f), {150, 0, 50, 100}, 5000},
        {"vertical from the bottom", Filled(M::Vertical, 0, 0.3f), {0, 0, 200, 30}, 6000},
        {"vertical from the top", Filled(M::Vertical, 1, 0.5f), {0, 50, 200, 50}, 10000},
        // An eighth of a turn from the bottom, clockwise: towards the left.
        {"radial, an eighth from the bottom",
         Filled(M::Radial360, 0, 0.125f),
         {50, 0, 50, 50},
         1250},
        {"radial, anticlockwise", Filled(M::Radial360, 0, 0.125f, false), {100, 0, 50, 50}, 1250},
        {"radial, a quarter from the top",
         Filled(M::Radial360, 2, 0.25f),
         {100, 50, 100, 50},
         5000},
        {"radial, half from the right", Filled(M::Radial360, 1, 0.5f), {0, 0, 200, 50}, 10000},
        {"radial, three quarters", Filled(M::Radial360, 0, 0.75f), {0, 0, 200, 100}, 15000},
        {"radial, full", Filled(M::Radial360, 0, 1), {0, 0, 200, 100}, 20000},
    };
    for (const FillCase& c : cases) {
        ImageShape s = ShapeOf(c.fill, {0, 0, 200, 100});
        EXPECT_NEAR(Area(s), c.area, 1.0f) << c.what;
        Rect b = Bounds(s);
        EXPECT_NEAR(b.x, c.covered.x, 0.01f) << c.what;
        EXPECT_NEAR(b.y, c.covered.y, 0.01f) << c.what;
        EXPECT_NEAR(b.width, c.covered.width, 0.01f) << c.what;
        EXPECT_NEAR(b.height, c.covered.height, 0.01f) << c.what;
    }
}

TEST(ImageShape, NothingIsDrawnAtAFillOfZero) {
    EXPECT_TRUE(
        ShapeOf(Filled(Image::FillMethod::Horizontal, 0, 0), {0, 0, 10, 10}).indices.empty());
    EXPECT_TRUE(
        ShapeOf(Filled(Image::FillMethod::Radial360, 0, 0), {0, 0, 10, 10}).indices.empty());
}

TEST(ImageShape, TextureCoordinatesFollowTheCutSoThePictureIsNotSquashed) {
    // The rect starts away from (0, 0), so a mapping that forgets to subtract its corner fails.
    // The cut lies at x = 110 and must read u = 0.5; a squashed picture would read 1 there.
    ImageShape s = ShapeOf(Filled(Image::FillMethod::Horizontal, 0, 0.5f), {10, 20, 200, 100});
    for (const auto& v : s.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - 10) / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 20) / 100, 1e-5f); // pictures run top down
    }
}

// A picture's clear middle is left out; the frame round it maps the picture as the whole
// rectangle does, so each pixel it draws reads the same texel.
TEST(ImageShape, AClearMiddleIsLeftOutAndTheRestKeepsItsPlaceInThePicture) {
    const Rect rect{10, 20, 200, 100};
    // On this rect the hole spans x 60 to 160 and, measured down from the top edge at y = 120, y
    // 50 to 110.
    const Rect clear{0.25f, 0.1f, 0.5f, 0.6f}; // uv, from the top left
    const ImageShape s = ShapeOf({}, rect, clear);
    EXPECT_NEAR(Area(s), 200 * 100 * (1 - 0.5f * 0.6f), 1e-2f);
    EXPECT_EQ(Bounds(s), rect);
    for (const auto& v : s.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-6f);
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - rect.y) / rect.height, 1e-6f);
    }
    // The middle of the clear part is drawn by no triangle.
    const Vector2 inside{rect.x + 0.5f * rect.width, rect.y + (1 - 0.4f) * rect.height};
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        // Tests the box round each triangle, which is stricter than the triangle itself: a long
        // sliver beside the hole fails too if its box reaches (110, 80).
        const Rect cell = Bounds(
            {{s.vertices[s.indices[i]], s.vertices[s.indices[i + 1]], s.vertices[s.indices[i + 2]]},
             {0, 1, 2}});
        EXPECT_FALSE(cell.Contains(inside));
    }
    EXPECT_NEAR(Area(ShapeOf({}, rect, {})), 200 * 100, 1e-2f) << "no clear part: the whole";
}

TEST(ImageShape, PreserveAspectFitsThePictureInTheMiddle) {
    // The width limits the scale to 0.5, giving 100 x 50, and the spare 50 units of height are
    // split into 25 below and 25 above.
    Rect r = PreserveAspect({0, 0, 100, 100}, {200, 100});
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_FLOAT_EQ(r.y, 25);
    Rect tall = PreserveAspect({0, 0, 100, 100}, {50, 100});
    EXPECT_FLOAT_EQ(tall.width, 50);
    EXPECT_FLOAT_EQ(tall.x, 25);
}

TEST(ImageShape, RotationTurnsAnticlockwiseAboutThePivot) {
    ImageShape s = ShapeOf({}, {0, 0, 2, 2}); // corners (0,0) (2,0) (2,2) (0,2)
    Rotate(s, {1, 1}, 90);
    // This corner tells the direction: a clockwise turn would take (2, 0) to (0, 0) instead.
    EXPECT_NEAR(s.vertices[1].position.x, 2, 1e-5f); // (2, 0) -> (2, 2)
    EXPECT_NEAR(s.vertices[1].position.y, 2, 1e-5f);
    EXPECT_NEAR(s.vertices[0].position.x, 2, 1e-5f); // (0, 0) -> (2, 0)
    EXPECT_NEAR(s.vertices[0].position.y, 0, 1e-5f);
}
} // namespace
