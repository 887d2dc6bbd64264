#pragma once
#include <cstdint>
#include <string>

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
    // A digest of where the generator stands: two runs that drew alike agree on it.
    static std::uint64_t StateDigest();
    // Where the generator stands, as text, and putting it back there; false (and the
    // generator untouched) for text that is no such state.
    static std::string SaveState();
    static bool RestoreState(const std::string& state);
    static bool IsState(const std::string& state);
};
