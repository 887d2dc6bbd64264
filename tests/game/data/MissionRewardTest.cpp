/*
 * Checks the coins paid for a mission, figure by figure, against a table of won and failed cases.
 * Each row carries the inputs and the full expected tally, and the one test body picks the winning
 * or the failing calculation from the row's flag. A separate test passes its own rate in place of
 * the default.
 */
#include "game/data/MissionReward.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {
// Expected coins are written as multiples of this rate, so the table still holds when the rate
// changes.
constexpr int R = MissionReward::CoinsPerKill;

struct RewardCase {
    const char* name;
    bool won;
    int kills, headshots, bonus;
    float secondsLeft;
    MissionReward expected;
};

// The arguments follow the field order of MissionReward, which the braces fill by position.
MissionReward Expect(int kills, int killsCoins, int headshots, int headshotCoins, int bonus,
                     int bonusCoins, float secondsLeft, int timeCoins, int total) {
    return {kills,      killsCoins,  headshots, headshotCoins, bonus,
            bonusCoins, secondsLeft, timeCoins, total};
}

class Reward : public ::testing::TestWithParam<RewardCase> {};
} // namespace

TEST_P(Reward, PaysEveryFigureOfTheTally) {
    const RewardCase& c = GetParam();
    // Failed takes no bonus, so the bonus in a failed row must come out as zero.
    const MissionReward got = c.won
                                  ? MissionReward::Won(c.kills, c.headshots, c.bonus, c.secondsLeft)
                                  : MissionReward::Failed(c.kills, c.headshots, c.secondsLeft);
    EXPECT_EQ(got.kills, c.expected.kills);
    EXPECT_EQ(got.killsCoins, c.expected.killsCoins);
    EXPECT_EQ(got.headshots, c.expected.headshots);
    EXPECT_EQ(got.headshotCoins, c.expected.headshotCoins);
    EXPECT_EQ(got.bonus, c.expected.bonus);
    EXPECT_EQ(got.bonusCoins, c.expected.bonusCoins);
    EXPECT_FLOAT_EQ(got.secondsLeft, c.expected.secondsLeft);
    EXPECT_EQ(got.timeCoins, c.expected.timeCoins);
    EXPECT_EQ(got.total, c.expected.total);
}

// Time pays one coin for each whole second: 50.7 s gives 50, and 10 kills, 3 headshots and 1 bonus
// add 14 * R. In the last row the sums would overflow an int, so they stop at INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Table, Reward,
    ::testing::Values(
        RewardCase{"WonWithBonusAndTimeLeft", true, 10, 3, 1, 50.7f,
                   Expect(10, 10 * R, 3, 3 * R, 1, R, 50.7f, 50, 14 * R + 50)},
        RewardCase{"WonAtTheLastMoment", true, 10, 3, 0, 0.0f,
                   Expect(10, 10 * R, 3, 3 * R, 0, 0, 0, 0, 13 * R)},
        RewardCase{"FailedShowsTheTimeLeftButPaysNoTimeNorBonus", false, 4, 1, 1, 43.6f,
                   Expect(4, 4 * R, 1, R, 0, 0, 43.6f, 0, 5 * R)},
        RewardCase{"NegativeTimeCountsAsNone", true, 1, 0, 0, -3.0f,
                   Expect(1, R, 0, 0, 0, 0, 0, 0, R)},
        RewardCase{"HugeFiguresStopAtTheLargestCoinCount", true, INT_MAX, INT_MAX, 1, 1e12f,
                   Expect(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 1, R, 1e12f, INT_MAX, INT_MAX)}),
    [](const auto& test) { return std::string(test.param.name); });

// At 2 * R, two kills pay 4 * R, the headshot and the bonus 2 * R each, and 9.5 s pays 9, which
// makes 8 * R + 9.
TEST(RewardRate, TheRateIsAnArgument) {
    const MissionReward doubled = MissionReward::Won(2, 1, 1, 9.5f, 2 * R);
    EXPECT_EQ(doubled.killsCoins, 4 * R);
    EXPECT_EQ(doubled.total, 8 * R + 9);
}
