/*
 * Checks that SetFillAmount clamps out-of-range values to 0..1, turning NaN into 0 and infinity
 * into 1.
 */
#include "engine/ui/Image.hpp"

#include <cmath>
#include <gtest/gtest.h>

TEST(ImageFill, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {std::nanf(""), 0}, {INFINITY, 1}};
    for (const Case& c : cases) {
        Image image;
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << "set " << c.set;
    }
}
