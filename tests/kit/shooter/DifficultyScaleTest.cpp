/*
 * Checks that a difficulty scale multiplies four fields of an enemy's tuning and leaves the rest
 * alone. The tests apply a scale to the same base tuning and compare the result field by field, or
 * byte by byte for the default scale.
 */
#include "kit/shooter/DifficultyScale.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// A level's own tuning, away from every bound.
EnemyDifficulty Tuning() {
    // Fields not set here keep the struct's own defaults.
    EnemyDifficulty d;
    d.hitChance = 0.4f;
    d.reactionTime = 0.8f;
    d.aggression = 0.5f;
    d.damage = 8.0f;
    return d;
}

TEST(DifficultyScaleTest, TheDefaultScaleLeavesEveryFieldOfTheTuningAsItIs) {
    const EnemyDifficulty tuning = Tuning();
    const EnemyDifficulty scaled = DifficultyScale{}.Apply(tuning);
    // Comparing bytes also covers fields added to the struct later, and it allows no rounding
    // difference.
    EXPECT_EQ(std::memcmp(&tuning, &scaled, sizeof tuning), 0) << "the usual play changes";
}

struct ScaleCase {
    const char* name;
    DifficultyScale scale;
    // The values expected after scaling, not the factors.
    float hitChance, reactionTime, aggression, damage;
};

class Scaled : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaled, EachFactorMultipliesItsOwnFieldWithinItsBounds) {
    const ScaleCase& c = GetParam();
    const EnemyDifficulty tuning = Tuning();
    const EnemyDifficulty scaled = c.scale.Apply(tuning);
    EXPECT_FLOAT_EQ(scaled.hitChance, c.hitChance);
    EXPECT_FLOAT_EQ(scaled.reactionTime, c.reactionTime);
    EXPECT_FLOAT_EQ(scaled.aggression, c.aggression);
    EXPECT_FLOAT_EQ(scaled.damage, c.damage);
    // What the scale has no factor for stays.
    EXPECT_EQ(scaled.sightRange, tuning.sightRange);
    EXPECT_EQ(scaled.moveSpeed, tuning.moveSpeed);
    EXPECT_EQ(scaled.fireInterval, tuning.fireInterval);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scaled,
    ::testing::Values(ScaleCase{"Gentler", {0.5f, 1.5f, 0.5f, 0.5f}, 0.2f, 1.2f, 0.25f, 4.0f},
                      ScaleCase{"Harder", {1.5f, 0.5f, 1.5f, 1.25f}, 0.6f, 0.4f, 0.75f, 10.0f},
                      ScaleCase{"OnlyDamage", {1, 1, 1, 2}, 0.4f, 0.8f, 0.5f, 16.0f},
                      ScaleCase{"ChancesStayShares", {3, 1, 3, 1}, 1.0f, 0.8f, 1.0f, 8.0f}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
