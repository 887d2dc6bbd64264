/*
 * Draws numbers from one mt19937 shared by all callers. Generator creates it on first use,
 * InitState reseeds it, and Range and value advance it. SaveState writes its state as text, which
 * Parse reads back for RestoreState and IsState.
 */
#include "engine/core/Random.hpp"

#include "engine/core/Digest.hpp"

#include <optional>
#include <random>
#include <sstream>

namespace {
std::optional<std::mt19937> Parse(const std::string& state) {
    std::istringstream in(state);
    std::mt19937 parsed;
    in >> parsed;
    // Only white space may follow the state; other trailing text rejects it.
    if (in.fail() || !(in >> std::ws).eof()) return std::nullopt;
    return parsed;
}

std::mt19937& Generator() {
    static std::mt19937 generator{5489u};
    return generator;
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the generator does not advance and maxExclusive -
    // 1 cannot fall below min.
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

std::uint64_t Random::StateDigest() {
    return Digest().Add(SaveState()).Value();
}

std::string Random::SaveState() {
    std::ostringstream state;
    state << Generator();
    return state.str();
}

bool Random::RestoreState(const std::string& state) {
    const std::optional<std::mt19937> restored = Parse(state);
    if (restored) Generator() = *restored;
    return restored.has_value();
}

bool Random::IsState(const std::string& state) {
    return Parse(state).has_value();
}
