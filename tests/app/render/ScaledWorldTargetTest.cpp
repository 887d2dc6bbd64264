/*
 * Checks the pixel size chosen for a world drawn at a scale.
 */
#include "app/render/ScaledWorldTarget.hpp"

#include <gtest/gtest.h>

namespace {
TEST(ScaledWorldTarget, TheScaledSizeRoundsAndNeverVanishes) {
    struct Case {
        int width, height;
        float scale;
        std::pair<int, int> size;
    };
    // 1279 * 0.5 = 639.5 rounds to 640; 1 * 0.1 would round to 0 but is held at 1.
    for (const Case& c : {Case{1280, 720, 1, {1280, 720}}, Case{1280, 720, 0.5f, {640, 360}},
                          Case{1279, 719, 0.5f, {640, 360}}, Case{3, 1, 0.1f, {1, 1}}})
        EXPECT_EQ(ScaledWorldTarget::ScaledSize(c.width, c.height, c.scale), c.size)
            << c.width << "x" << c.height << " at " << c.scale;
}
} // namespace
