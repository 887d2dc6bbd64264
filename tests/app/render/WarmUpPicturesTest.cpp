/*
 * Checks that KindOf sorts picture sizes by whether width and height are powers of two and whether
 * there is more than one texel, and that the warm-up sizes cover the kinds later pictures can
 * have.
 */
#include "app/render/WarmUpPictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
TEST(WarmUpPicturesTest, KindsFollowPowersOfTwoAndASingleTexel) {
    const struct {
        int width, height;
        PictureKind kind;
    } cases[] = {
        {1, 1, {true, true, false}},     {64, 64, {true, true, true}},
        {256, 144, {true, false, true}}, {24, 24, {false, false, true}},
        {48, 32, {false, true, true}},   {1, 3, {true, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf(c.width, c.height), c.kind) << c.width << " x " << c.height;
}

// Whatever the size of a picture a level shows later, one warm-up picture is of its kind.
TEST(WarmUpPicturesTest, EveryKindOfPictureHasOneDrawnBeforePlay) {
    std::vector<PictureKind> warmed;
    for (const WarmUpPictures::Size s : WarmUpPictures::Sizes)
        warmed.push_back(KindOf(s.width, s.height));
    // Sizes up to 17 meet all five possible kinds, as 1 x 1, 2 x 2, 2 x 3, 3 x 2 and 3 x 3 show.
    for (int width = 1; width <= 17; ++width)
        for (int height = 1; height <= 17; ++height)
            EXPECT_NE(std::find(warmed.begin(), warmed.end(), KindOf(width, height)), warmed.end())
                << width << " x " << height;
}
} // namespace
