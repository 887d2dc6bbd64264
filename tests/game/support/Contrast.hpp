#pragma once
// How well one colour reads on another: the ratio of their relative luminances (1 to 21),
// as the web's accessibility guidelines measure it. Large type wants at least 3.
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace Contrast {

inline float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

inline float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

inline float Ratio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline constexpr float LargeText = 3.0f;

} // namespace Contrast
