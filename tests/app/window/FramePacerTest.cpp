/*
 * Checks how long a quick frame rests, by refresh rate and pace.
 */
#include "app/window/FramePacer.hpp"

#include <gtest/gtest.h>

namespace {
TEST(FramePacerTest, AFrameQuickerThanTheDisplayRestsForTheRestOfItsShare) {
    struct Case {
        int hertz;
        double elapsed;
        FramePacer::Pace pace;
        // Seconds left of the frame's share, and 0 once that is used up. At 60 Hz a frame that
        // took 0.004 s rests 0.01667 - 0.004 = 0.01267 s; the hidden pace's share is 0.1 s, which
        // leaves 0.096.
        double rest;
    };
    const Case cases[] = {
        {60, 0.004, FramePacer::Pace::Display, 1.0 / 60 - 0.004}, // quick, without vsync
        {60, 0.02, FramePacer::Pace::Display, 0},                 // a late frame goes on
        {144, 0.001, FramePacer::Pace::Display, 1.0 / 144 - 0.001},
        {0, 0.0, FramePacer::Pace::Display, 1.0 / 60},         // unknown refresh rate
        {60, 0.004, FramePacer::Pace::Idle, 1.0 / 15 - 0.004}, // an untouched menu
        {60, 0.004, FramePacer::Pace::Hidden, 0.096},          // minimised
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetRefreshRate(c.hertz);
        EXPECT_NEAR(pacer.RestAfter(c.elapsed, c.pace), c.rest, 1e-9)
            << c.hertz << " Hz after " << c.elapsed << " s";
    }
}
} // namespace
