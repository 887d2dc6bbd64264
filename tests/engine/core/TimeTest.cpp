/*
 * These tests step the engine with chosen frame lengths and compare the static clocks of Time
 * afterwards. The table cases cover clamping and scaling, and the rest cover the frame count, the
 * smoothed delta and Reset. The clocks are shared state, so the expected totals count from the
 * fixture's fresh start.
 */
#include "engine/core/EngineFixture.hpp"

namespace {

struct ClockCase {
    const char* name;
    float realDelta;
    float timeScale;
    float unscaledDelta; // after clamping
    float scaledDelta;
};

class Clocks : public EngineTest, public ::testing::WithParamInterface<ClockCase> {};

// The order shows in LongFrameFast: 1 s is cut to 1/3 and then doubled to 2/3, whereas scaling
// first would end at 1/3. A negative frame counts as 0, and a paused one still advances the
// unscaled clock and the frame count. Two equal steps make the totals twice the delta and leave
// the smoothed delta equal to it.
TEST_P(Clocks, ClampTheFrameBeforeScalingIt) {
    const ClockCase& c = GetParam();
    Time::timeScale = c.timeScale;
    Engine::Step(c.realDelta);
    Engine::Step(c.realDelta);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, c.unscaledDelta);
    EXPECT_FLOAT_EQ(Time::deltaTime, c.scaledDelta);
    EXPECT_FLOAT_EQ(Time::unscaledTime, 2 * c.unscaledDelta);
    EXPECT_FLOAT_EQ(Time::time, 2 * c.scaledDelta);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime, c.scaledDelta);
    EXPECT_EQ(Time::frameCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Core, Clocks,
                         ::testing::Values(ClockCase{"Normal", 0.02f, 1, 0.02f, 0.02f},
                                           ClockCase{"Slow", 0.02f, 0.5f, 0.02f, 0.01f},
                                           ClockCase{"Paused", 0.02f, 0, 0.02f, 0},
                                           ClockCase{"LongFrame", 1.0f, 1, 1.0f / 3, 1.0f / 3},
                                           ClockCase{"LongFrameSlow", 1.0f, 0.5f, 1.0f / 3,
                                                     1.0f / 6},
                                           ClockCase{"LongFramePaused", 5.0f, 0, 1.0f / 3, 0},
                                           ClockCase{"LongFrameFast", 1.0f, 2, 1.0f / 3, 2.0f / 3},
                                           ClockCase{"NegativeFrame", -1.0f, 1, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

using TimeOfFrames = EngineTest;

TEST_F(TimeOfFrames, FrameCountCountsSteps) {
    EXPECT_EQ(Time::frameCount, 0);
    struct Seen : Behaviour {
        std::vector<std::int64_t> frames;
        void Update() override { frames.push_back(Time::frameCount); }
    };
    Seen* s = GameObject::Create("A")->AddComponent<Seen>();
    Frames(3);
    EXPECT_EQ(Time::frameCount, 3);
    // The count goes up before the updates run, so the first Update already sees 1.
    EXPECT_EQ(s->frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(TimeOfFrames, SmoothDeltaFollowsChangesGradually) {
    Engine::Step(0.1f);
    Engine::Step(0.2f);
    // Both frames are below the 1/3 s limit, so a value strictly between them comes from the
    // smoothing and not from clamping.
    EXPECT_GT(Time::smoothDeltaTime, 0.1f);
    EXPECT_LT(Time::smoothDeltaTime, 0.2f);
}

TEST_F(TimeOfFrames, ResetRestartsTheClocks) {
    Time::timeScale = 0.5f;
    Frames(5);
    Engine::Reset();
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::unscaledTime, 0);
    EXPECT_EQ(Time::timeScale, 1);
}

} // namespace
