#include "app/window/FramePacer.hpp"

#include <gtest/gtest.h>

namespace {
TEST(FramePacerTest, AFrameQuickerThanTheDisplayRestsForTheRestOfItsShare) {
    struct Case {
        int hertz;
        double elapsed;
        bool minimized;
        double rest;
    };
    const Case cases[] = {
        {60, 0.004, false, 1.0 / 60 - 0.004}, // a quick menu frame without vsync
        {60, 0.02, false, 0},                 // a late frame goes on at once
        {144, 0.001, false, 1.0 / 144 - 0.001},
        {0, 0.0, false, 1.0 / 60}, // unknown refresh rate
        {60, 0.004, true, 0.096},  // minimised: nothing shows, rest longer
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetRefreshRate(c.hertz);
        EXPECT_NEAR(pacer.RestAfter(c.elapsed, c.minimized), c.rest, 1e-9)
            << c.hertz << " Hz after " << c.elapsed << " s";
    }
}
} // namespace
