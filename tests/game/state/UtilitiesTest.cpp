/*
 * Pins how seconds turn into clock text and how a flag is kept as an integer preference. The clock
 * cases run through one parameterised test that compares whole strings, so padding, separators and
 * the error text all count. The flag is checked in both directions: integers put straight into the
 * preferences are read as a flag, and a flag is written and read back as an integer.
 */
#include "game/state/Utilities.hpp"

#include "GameStateFixture.hpp"

#include <limits>
#include <optional>
#include <string>

namespace {
struct ClockCase {
    float seconds;
    std::optional<std::string_view> format;
    std::string expected;
};

class FloatToTimeTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FloatToTimeTest, FormatsTruncatedParts) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(Utilities::FloatToTime(c.seconds, c.format), c.expected)
        << c.seconds << " as " << c.format.value_or("(absent)");
}

// 75.25 s is one minute and 15.25 seconds. Layouts without a minutes part drop the minute and put
// a colon before the fraction, so "00.00" gives 15:25.
INSTANTIATE_TEST_SUITE_P(
    EveryFormatAt75_25, FloatToTimeTest,
    ::testing::Values(
        ClockCase{75.25f, "0:00.0", "1:15.2"}, ClockCase{75.25f, "0:00.00", "1:15.25"},
        ClockCase{75.25f, "0:00.000", "1:15.250"}, ClockCase{75.25f, "#0:00.0", "1:15.2"},
        ClockCase{75.25f, "#0:00.00", "1:15.25"}, ClockCase{75.25f, "#0:00.000", "1:15.250"},
        ClockCase{75.25f, "#0:00", "1:15"}, ClockCase{75.25f, "#00:00", "01:15"},
        ClockCase{75.25f, "00.0", "15:2"}, ClockCase{75.25f, "00.00", "15:25"},
        ClockCase{75.25f, "00.000", "15:250"}, ClockCase{75.25f, "#0.0", "15:2"},
        ClockCase{75.25f, "#00.000", "15:250"}));

// Digits are cut, not rounded: 59.99 shows 59.9 in tenths, and 89.7 shows 01:29. Minutes never
// carry into hours, so 3600 gives 60:00.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FloatToTimeTest,
    ::testing::Values(ClockCase{0.0f, "#00:00", "00:00"}, ClockCase{0.0f, "0:00.00", "0:00.00"},
                      ClockCase{59.99f, "#0:00.00", "0:59.99"},
                      ClockCase{59.99f, "#0:00.0", "0:59.9"}, ClockCase{89.7f, "#00:00", "01:29"},
                      ClockCase{3600.0f, "#00:00", "60:00"}, ClockCase{5.05f, "#0.0", "5:0"},
                      ClockCase{7.5f, "0:00.000", "0:07.500"},
                      ClockCase{600.0f, "#0:00", "10:00"}));

// Whole parts round down and the remainder keeps its sign: -75.25 becomes -76, which leaves -16
// past the minute, with -25 hundredths.
INSTANTIATE_TEST_SUITE_P(NegativeSeconds, FloatToTimeTest,
                         ::testing::Values(ClockCase{-0.5f, "#00:00", "-01:-01"},
                                           ClockCase{-0.5f, "0:00.00", "-1:-01.-50"},
                                           ClockCase{-75.25f, "00.00", "-16:-25"}));

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A format has to match a known layout exactly, so a trailing space or a fourth fraction digit
// fails. Infinity and NaN fail even under layouts that work for finite input.
INSTANTIATE_TEST_SUITE_P(
    Errors, FloatToTimeTest,
    ::testing::Values(ClockCase{75.25f, std::nullopt, "error"}, ClockCase{75.25f, "", "error"},
                      ClockCase{75.25f, "#00:00 ", "error"}, ClockCase{75.25f, "mm:ss", "error"},
                      ClockCase{75.25f, "#0.00", "error"}, ClockCase{75.25f, "0:00.0000", "error"},
                      ClockCase{kInfinity, "#00:00", "error"},
                      ClockCase{std::numeric_limits<float>::quiet_NaN(), "0:00.0", "error"}));

struct BoolCase {
    const char* name;
    std::optional<std::int32_t> stored; // nothing: the key is absent
    bool defaultValue;
    bool expected;
};

// GameStateTest already brings the googletest base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class GetBoolTest : public GameStateTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(GetBoolTest, OnlyOneReadsTrue) {
    const BoolCase& c = GetParam();
    if (c.stored) PlayerPrefs::SetInt("Flag", *c.stored);
    EXPECT_EQ(Utilities::GetBool("Flag", c.defaultValue), c.expected);
}

// Where a value is stored, the default is the opposite of the expected result, so a read that fell
// back to it would fail.
INSTANTIATE_TEST_SUITE_P(Encodings, GetBoolTest,
                         ::testing::Values(BoolCase{"One", 1, false, true},
                                           BoolCase{"Zero", 0, true, false},
                                           BoolCase{"Two", 2, true, false},
                                           BoolCase{"MinusOne", -1, true, false},
                                           BoolCase{"AbsentTrue", std::nullopt, true, true},
                                           BoolCase{"AbsentFalse", std::nullopt, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameStateTest, SetBoolStoresOneOrZero) {
    Utilities::SetBool("Flag", true);
    // The fallback 7 is neither encoding, so a key that was never written cannot pass for a stored
    // 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Flag", 7), 1);
    Utilities::SetBool("Flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("Flag", 7), 0);
}
} // namespace
