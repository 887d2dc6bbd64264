/*
 * Checks that HalfLevel halves a picture by averaging blocks of 2 x 2 texels, on pictures small
 * enough to work out by hand. Picture turns a list of reds into RGBA texels, and Reds turns a
 * level back into such a list while checking that the fixed channels came through unchanged.
 */
#include "app/render/MipLevels.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
// One channel's value per texel, the other three fixed, so each case reads as a picture.
std::vector<std::uint8_t> Picture(const std::vector<int>& reds) {
    std::vector<std::uint8_t> rgba;
    for (int red : reds)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(red), 10, 20, 255});
    return rgba;
}

std::vector<int> Reds(const MipLevel& level) {
    std::vector<int> reds;
    for (std::size_t i = 0; i < level.rgba.size(); i += 4) {
        reds.push_back(level.rgba[i]);
        EXPECT_EQ(level.rgba[i + 1], 10);
        EXPECT_EQ(level.rgba[i + 2], 20);
        EXPECT_EQ(level.rgba[i + 3], 255);
    }
    return reds;
}

TEST(MipLevels, EachTexelIsTheRoundedMeanOfTheFourAboveIt) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> reds;
        int expectedWidth, expectedHeight;
        std::vector<int> expected;
    };
    // In the 4 x 2 case the left block holds 0, 4, 8 and 0, mean 3, and the right one 100, 100,
    // 100 and 104, mean 101. A side of one texel stays at one, and the mean is then of two texels.
    const Case cases[] = {
        {"2 x 2 to one texel", 2, 2, {0, 1, 1, 0}, 1, 1, {1}},    // 0.5 rounds up
        {"a quarter rounds down", 2, 2, {1, 0, 0, 0}, 1, 1, {0}}, // 0.25
        {"white stays white", 2, 2, {255, 255, 255, 255}, 1, 1, {255}},
        {"4 x 2 to two texels", 4, 2, {0, 4, 100, 100, 8, 0, 100, 104}, 2, 1, {3, 101}},
        {"an odd width leaves its last column out", 3, 2, {0, 8, 40, 0, 8, 40}, 1, 1, {4}},
        {"one row keeps one row", 4, 1, {10, 20, 30, 50}, 2, 1, {15, 40}},
        {"one column keeps one column", 1, 4, {10, 20, 30, 50}, 1, 2, {15, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> rgba = Picture(c.reds);
        const MipLevel level = HalfLevel(rgba.data(), c.width, c.height, c.width * 4);
        EXPECT_EQ(level.width, c.expectedWidth);
        EXPECT_EQ(level.height, c.expectedHeight);
        EXPECT_EQ(Reds(level), c.expected);
    }
}

TEST(MipLevels, RowsAreReadAtTheirStride) {
    // 2 x 2 texels with 8 bytes of something else after each row.
    std::vector<std::uint8_t> rgba = Picture({40, 80});
    const std::vector<std::uint8_t> padding(8, 99), second = Picture({0, 40});
    rgba.insert(rgba.end(), padding.begin(), padding.end());
    rgba.insert(rgba.end(), second.begin(), second.end());
    // The stride is in bytes: two texels of 4 and the 8 of padding. The mean of 40, 80, 0 and 40
    // is 40; a stride of 8 would take the 99s for the second row.
    const MipLevel level = HalfLevel(rgba.data(), 2, 2, 16);
    EXPECT_EQ(Reds(level), std::vector<int>{40});
}
} // namespace
