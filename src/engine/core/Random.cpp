#include "engine/core/Random.hpp"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{5489u};
    return generator;
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}
