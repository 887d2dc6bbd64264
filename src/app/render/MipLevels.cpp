/*
 * Makes the next smaller mip level by averaging each 2 x 2 block of texels, channel by channel,
 * rounding to nearest: 0, 0, 255 and 255 sum to 510 and give 128.
 */
#include "app/render/MipLevels.hpp"

#include <algorithm>

MipLevel HalfLevel(const std::uint8_t* rgba, int width, int height, int stride) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
    std::uint8_t* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
        const std::uint8_t* top = rgba + static_cast<std::ptrdiff_t>(2 * y) * stride;
        const std::uint8_t* bottom =
            rgba + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, height - 1)) * stride;
        for (int x = 0; x < level.width; ++x) {
            // The clamp matters for a side of 1, where the single texel is read twice; a width of
            // 5 gives 2 texels and leaves out the last column.
            const int left = 2 * x * 4, right = std::min(2 * x + 1, width - 1) * 4;
            for (int c = 0; c < 4; ++c) {
                const int sum =
                    top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}
