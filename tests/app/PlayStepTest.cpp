// The window's frames, whatever their rate, add up to play at the one fixed step.
#include "app/PlayStep.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(PlayStepClock, FramesOfAnyRateGiveOneStepPerSixtiethOfASecond) {
    struct Case {
        const char* display;
        float frameSeconds;
        int frames;
        int steps;
    };
    // The first four rows each last ten seconds, hence 600 steps: 1440 frames at 144 Hz are 10 s.
    // The last row gives 95 tenths of a step, 9.5, so 9 steps are due and half a step waits.
    const std::vector<Case> cases = {
        {"60 Hz", 1.0f / 60, 600, 600},
        {"144 Hz", 1.0f / 144, 1440, 600},
        {"30 Hz", 1.0f / 30, 300, 600},
        {"50 Hz", 1.0f / 50, 500, 600},
        {"a frame of a tenth of a step", PlayStepSeconds / 10, 95, 9},
    };
    for (const Case& c : cases) {
        PlayStepClock clock;
        int steps = 0;
        for (int f = 0; f < c.frames; ++f) {
            const int due = clock.StepsFor(c.frameSeconds);
            EXPECT_GE(due, 0) << c.display;
            EXPECT_LE(due, PlayStepClock::MostStepsPerFrame) << c.display;
            steps += due;
        }
        // An exact total needs the remainder carried between frames: at 144 Hz a step takes 2.4
        // frames, so dropping it would lose steps.
        EXPECT_EQ(steps, c.steps) << c.display;
        EXPECT_LT(clock.Waiting(), PlayStepSeconds) << c.display;
    }
}

TEST(PlayStepClock, AStallPlaysOnSlowerInsteadOfCatchingUp) {
    PlayStepClock clock;
    // Two seconds hold 120 steps, but one frame gets no more than the cap. The next call must give
    // just 1, which shows the surplus was dropped.
    EXPECT_EQ(clock.StepsFor(2.0f), PlayStepClock::MostStepsPerFrame);
    EXPECT_EQ(clock.StepsFor(PlayStepSeconds), 1) << "the stall's time was kept and replayed";
}

TEST(PlayStepClock, ABadMeasureTakesNoStep) {
    for (const float bad : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        // A fresh clock for each value keeps them apart. The normal step afterwards matters most
        // for NaN, which would spoil any later sum if it were added to the waiting time.
        PlayStepClock clock;
        EXPECT_EQ(clock.StepsFor(bad), 0) << bad;
        EXPECT_EQ(clock.StepsFor(PlayStepSeconds), 1) << bad;
    }
}
