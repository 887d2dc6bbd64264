#pragma once
#include <cstdint>

// The one seedable generator of the game: a seed makes a whole run reproducible.
class Random {
  public:
    static void InitState(std::uint32_t seed);
    // min <= result < maxExclusive; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // min <= result <= max.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float value();
};
