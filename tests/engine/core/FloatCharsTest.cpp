/*
 * Checks turning floats into text and back, running the tables through both the default functions
 * and the Portable ones, which must agree. Writing comes as the shortest text, the shortest
 * without an exponent, and a fixed number of decimals; parsing accepts a whole text or gives
 * nothing. Where the standard library can write floats, the last test also compares the portable
 * forms with it over the positive range.
 */
#include "engine/core/FloatChars.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// The shortest text is the one with the fewest digits that still reads back as the same float; the
// fixed form never uses an exponent.
struct TextCase {
    float value;
    const char* shortest;
    const char* shortestFixed;
};

// Powers of two stand next to unevenly spaced neighbours; big and tiny floats need the
// notation that is shorter.
const TextCase TextCases[] = {
    {0.1f, "0.1", "0.1"},
    {-2.5f, "-2.5", "-2.5"},
    {1.0f, "1", "1"},
    {100.0f, "100", "100"},
    {123456.0f, "123456", "123456"},
    {1e20f, "1e+20", "100000002004087734272"}, // a whole number is written exactly
    {34737752.0f, "34737752", "34737752"},
    {3.0e-7f, "3e-07", "0.0000003"},
    {0.001f, "0.001", "0.001"},
    {16777216.0f, "16777216", "16777216"},
    {8388608.0f, "8388608", "8388608"},
    {std::numeric_limits<float>::max(), "3.4028235e+38", "340282346638528859811704183484516925440"},
    {std::numeric_limits<float>::denorm_min(), "1e-45",
     "0.000000000000000000000000000000000000000000001"},
    {0.0f, "0", "0"},
    {-0.0f, "-0", "-0"},
    {std::numeric_limits<float>::infinity(), "inf", "inf"},
};

TEST(FloatChars, ShortestTextsInBothFormsAndBothImplementations) {
    for (const TextCase& c : TextCases) {
        // Names the row in a failure, since one test walks the whole table.
        SCOPED_TRACE(c.shortest);
        EXPECT_EQ(FloatChars::Shortest(c.value), c.shortest);
        EXPECT_EQ(FloatChars::Portable::Shortest(c.value), c.shortest);
        EXPECT_EQ(FloatChars::ShortestFixed(c.value), c.shortestFixed);
        EXPECT_EQ(FloatChars::Portable::ShortestFixed(c.value), c.shortestFixed);
    }
}

struct FixedCase {
    float value;
    int decimals;
    const char* text;
};

const FixedCase FixedCases[] = {
    {2.5f, 0, "2"},                           // ties go to even
    {3.5f, 0, "4"},                           //
    {0.125f, 2, "0.12"}, {1.005f, 2, "1.00"}, // the float is a little under 1.005
    {59.999f, 0, "60"},  {-7.25f, 1, "-7.2"}, {1e10f, 0, "10000000000"},
};

TEST(FloatChars, FixedRoundsTheFloatsExactValue) {
    for (const FixedCase& c : FixedCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatChars::Fixed(c.value, c.decimals), c.text);
        EXPECT_EQ(FloatChars::Portable::Fixed(c.value, c.decimals), c.text);
    }
}

struct ParseCase {
    const char* text;
    // Empty means the text must be refused.
    std::optional<float> value;
};

// Out of range counts as refused, not as infinity or zero: "1e50" and "-1e39" are too large,
// "1e-50" too small. "1e-45" is still accepted because it rounds to the smallest denormal.
const ParseCase ParseCases[] = {
    {"1.5", 1.5f}, {"-2", -2.0f}, {"2e3", 2000.0f},
    {".5", 0.5f},  {"1e50", {}},  {"+1", {}},
    {" 1", {}},    {"1 ", {}},    {"0x10", {}},
    {"", {}},      {"-", {}},     {"--1", {}},
    {"abc", {}},   {"1.5x", {}},  {"3.4028235e38", 3.4028235e38f},
    {"1e-50", {}}, {"-1e39", {}}, {"1e-45", std::numeric_limits<float>::denorm_min()},
};

TEST(FloatChars, ParseTakesAllOfTheTextOrNothing) {
    for (const ParseCase& c : ParseCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatChars::Parse(c.text), c.value);
        EXPECT_EQ(FloatChars::Portable::Parse(c.text), c.value);
    }
    // Kept out of the table because NaN never equals itself, so comparing optionals could not pass
    // for it.
    EXPECT_TRUE(std::isinf(*FloatChars::Portable::Parse("inf")));
    EXPECT_TRUE(std::isnan(*FloatChars::Portable::Parse("nan")));
}

#if defined(__cpp_lib_to_chars)
std::string Standard(float value, bool fixed) {
    // Ample room: the longest fixed texts in the table stay under 50 characters.
    char buffer[128];
    auto result =
        fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the end comes from the returned pointer.
    return std::string(buffer, result.ptr);
}

// Floats spread over the whole range, each with its neighbours: the portable forms write what
// the standard library writes, and read it back to the same float.
TEST(FloatChars, PortableFormsMatchTheStandardLibraryAcrossTheRange) {
    // 0x7f800000 is the bit pattern of infinity, so the bits below it are the positive finite
    // floats. The step comes to 106895, giving about 20000 starting points.
    constexpr std::uint32_t Step = 0x7f800000u / 20011;
    int mismatches = 0;
    // Stops after a handful of mismatches so that a broken writer doesn't flood the output.
    for (std::uint32_t bits = 1; bits < 0x7f800000u && mismatches < 5; bits += Step) {
        // Consecutive bit patterns are neighbouring floats, so each start is tried with the two
        // above it.
        for (std::uint32_t near = bits; near < bits + 3; ++near) {
            const float value = std::bit_cast<float>(near);
            for (bool fixed : {false, true}) {
                const std::string expected = Standard(value, fixed);
                const std::string actual = fixed ? FloatChars::Portable::ShortestFixed(value)
                                                 : FloatChars::Portable::Shortest(value);
                if (actual != expected) {
                    ADD_FAILURE() << near << ": " << actual << " instead of " << expected;
                    ++mismatches;
                }
                // Parses the library's text rather than our own, so an error in the writer can't
                // hide one in the parser.
                EXPECT_EQ(FloatChars::Portable::Parse(expected), value) << expected;
            }
        }
    }
}
#endif
} // namespace
