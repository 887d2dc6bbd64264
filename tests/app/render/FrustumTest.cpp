#include "app/render/Frustum.hpp"

#include <gtest/gtest.h>

namespace {
// An eye at the origin looking along +z, 90 degrees each way (square), from 0.1 m to 100 m:
// at 5 m ahead the view spans -5 .. 5 m sideways and up.
TEST(FrustumTest, ABallIsLeftOutOnlyWhenWhollyOutsideTheView) {
    const Frustum frustum(Matrix4::Perspective(90, 1, 0.1f, 100) *
                          Matrix4::View(Vector3::zero(), Quaternion::identity()));
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        bool touches;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 5}, 0.1f, true},
        {"behind", {0, 0, -5}, 1, false},
        {"behind, large enough to hold the eye", {0, 0, -0.5f}, 1, true},
        {"far to the left", {-50, 0, 5}, 1, false},
        {"across the left edge", {-5.5f, 0, 5}, 1, true},
        {"just beyond the left edge", {-6.5f, 0, 5}, 1, false},
        {"across the top edge", {0, 5.5f, 5}, 1, true},
        {"below the bottom edge", {0, -8, 5}, 1, false},
        {"beyond the far plane", {0, 0, 120}, 1, false},
        {"across the far plane", {0, 0, 100.5f}, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.Touches(c.center, c.radius), c.touches) << c.name;
}
} // namespace
