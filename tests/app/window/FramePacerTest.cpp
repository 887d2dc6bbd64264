#include "app/window/FramePacer.hpp"

#include <gtest/gtest.h>

namespace {
TEST(FramePacerTest, AFrameQuickerThanTheDisplayRestsForTheRestOfItsShare) {
    struct Case {
        int hertz;
        double elapsed;
        FramePacer::Pace pace;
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

// Frames that take no time at all, on a clock that moves only by sleeping: a second of them
// holds as many frames as the rate asks, however the sleep rounds or oversleeps.
TEST(FramePacerTest, TheRateHoldsWhenSleepsOversleepALittle) {
    struct Case {
        const char* name;
        int hertz;
        double oversleep;
    };
    const Case cases[] = {
        {"exact sleeps", 240, 0},
        {"sleeps 80 us long", 240, 80e-6},
        {"sleeps 80 us long at 60 Hz", 60, 80e-6},
        {"sleeps 1 ms long at 144 Hz", 144, 1e-3},
    };
    for (const Case& c : cases) {
        double now = 0;
        FramePacer pacer([&] { return now; },
                         [&](double seconds) { now += seconds + c.oversleep; });
        pacer.SetRefreshRate(c.hertz);
        // Frames that begin inside the first second.
        int frames = 0;
        for (pacer.Wait(FramePacer::Pace::Display); now < 1.0 - 1e-9;
             pacer.Wait(FramePacer::Pace::Display))
            ++frames;
        EXPECT_NEAR(frames, c.hertz, 1) << c.name;
    }
}

TEST(FramePacerTest, AFrameLateByMoreThanAFrameIsNotMadeUpWithShortOnes) {
    double now = 0;
    FramePacer pacer([&] { return now; }, [&](double seconds) { now += seconds; });
    pacer.SetRefreshRate(60);
    pacer.Wait(FramePacer::Pace::Display);
    now += 0.5; // a long stall
    pacer.Wait(FramePacer::Pace::Display);
    const double afterStall = now;
    pacer.Wait(FramePacer::Pace::Display);
    EXPECT_NEAR(now - afterStall, 1.0 / 60, 1e-9);
}
} // namespace
