/*
 * Checks the counter's label, which turns seconds into milliseconds and frames per second.
 */
#include "app/window/FpsCounter.hpp"

#include <gtest/gtest.h>

namespace {
TEST(FpsCounter, ShowsTheFrameTimeAndTheRateItGives) {
    EXPECT_EQ(FpsCounter::Label(1.0 / 60), "16.7 ms  60 fps");
    EXPECT_EQ(FpsCounter::Label(0.05), "50.0 ms  20 fps");
}
} // namespace
