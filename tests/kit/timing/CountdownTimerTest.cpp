/*
 * Exercises countdown timers and delayed calls by registering callbacks, stepping the engine in
 * frames of 0.1 seconds, then counting calls or querying the handle. Time passes when a test steps
 * the engine, so seconds here are simulated. The fixture resets the engine around each test,
 * because timers, scenes and the time scale live outside the test objects.
 */
#include "kit/timing/CountdownTimer.hpp"
#include "engine/core/EngineCore.hpp"
#include "kit/timing/DelayedCall.hpp"

#include <gtest/gtest.h>

namespace {
constexpr float Frame = 0.1f;

struct CountdownTimerTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static void StepSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 8.5 seconds make 85 steps
        // even if the division lands just under 85.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i)
            Engine::Step(Frame);
    }
};

struct RemainingCase {
    const char* name;
    float length;
    float cancelAt; // < 0: never cancelled
    float askAt;    // seconds after registration
    float expected;
};

class RemainingRules : public CountdownTimerTest,
                       public ::testing::WithParamInterface<RemainingCase> {};
} // namespace

// A countdown cancelled early keeps the remainder it had, 120 - 70 = 50 when asked at 72, until
// its natural end has passed; then it reports 0, as with length 10, cancelled at 8.5 and asked at
// 10.5.
TEST_P(RemainingRules, RemainingTimeFollowsTheStoppedElapsedOrTheEnd) {
    const auto& c = GetParam();
    CountdownTimer timer = CountdownTimer::Register(c.length, [] {});
    if (c.cancelAt >= 0) {
        StepSeconds(c.cancelAt);
        timer.Cancel();
        StepSeconds(c.askAt - c.cancelAt);
    } else {
        StepSeconds(c.askAt);
    }
    EXPECT_NEAR(timer.GetTimeRemaining(), c.expected, 1e-3f);
}

// GoogleTest builds test names from the case names, so these must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemainingRules,
    ::testing::Values(RemainingCase{"running", 10, -1, 4, 6},
                      RemainingCase{"ranOut", 10, -1, 12, 0},
                      RemainingCase{"cancelledEarlyAskedBeforeEnd", 120, 70, 72, 50},
                      RemainingCase{"cancelledEarlyAskedAfterEnd", 10, 8.5f, 10.5f, 0},
                      RemainingCase{"cancelledAskedAtOnce", 10, 3, 3, 7}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CountdownTimerTest, UpdatesWithElapsedThenCompletesOnceWithTheWholeLength) {
    std::vector<float> updates;
    int completions = 0;
    CountdownTimer timer = CountdownTimer::Register(
        1.0f, [&] { ++completions; }, [&](float e) { updates.push_back(e); });
    // Three times the length, so a countdown that repeated would complete more than once.
    StepSeconds(3);
    EXPECT_EQ(completions, 1);
    // Must stop the test on failure: back() on an empty vector is undefined.
    ASSERT_FALSE(updates.empty());
    EXPECT_FLOAT_EQ(updates.back(), 1.0f);
    for (std::size_t i = 1; i < updates.size(); ++i)
        EXPECT_GE(updates[i], updates[i - 1]);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(timer.IsCancelled());
}

TEST_F(CountdownTimerTest, PausedGameHoldsTheCountdown) {
    int completions = 0;
    CountdownTimer timer = CountdownTimer::Register(5.0f, [&] { ++completions; });
    StepSeconds(2);
    Time::timeScale = 0;
    StepSeconds(30);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(timer.GetTimeRemaining(), 3.0f, 1e-3f);
    Time::timeScale = 1;
    // The 3 seconds left plus half a second of slack for rounding in the summed frames.
    StepSeconds(3.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(timer.GetTimeRemaining(), 0.0f);
}

TEST_F(CountdownTimerTest, CancelledCountdownCallsNothingMore) {
    int completions = 0, updates = 0;
    CountdownTimer timer = CountdownTimer::Register(
        1.0f, [&] { ++completions; }, [&](float) { ++updates; });
    StepSeconds(0.5f);
    timer.Cancel();
    // Updates before the cancel are legitimate, so later ones are judged against this count.
    const int updatesAtCancel = updates;
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesAtCancel);
    EXPECT_TRUE(timer.IsCancelled());
}

TEST_F(CountdownTimerTest, DestroyedOwnerEndsTheCountdownSilently) {
    GameObject* owner = GameObject::Create("Owner");
    int completions = 0;
    CountdownTimer timer = CountdownTimer::Register(
        1.0f, [&] { ++completions; }, {}, owner);
    Destroy(owner);
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(timer.IsCancelled());
}

TEST_F(CountdownTimerTest, SceneUnloadEndsItsCountdowns) {
    int completions = 0;
    SceneManager::SetBuildList({{"A", [] {}}, {"B", [] {}}});
    SceneManager::LoadSceneNow(0);
    // Registered after scene 0 has loaded, so that loading scene 1 is what ends it.
    CountdownTimer timer = CountdownTimer::Register(1.0f, [&] { ++completions; });
    SceneManager::LoadSceneNow(1);
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(timer.IsCancelled());
}

TEST_F(CountdownTimerTest, DefaultHandleRefersToNothing) {
    CountdownTimer none;
    none.Cancel();
    EXPECT_FLOAT_EQ(none.GetTimeRemaining(), 0.0f);
    EXPECT_TRUE(none.IsDone());
}

TEST_F(CountdownTimerTest, DelayedCallRunsOnceAfterScaledDelay) {
    int calls = 0;
    DelayedCall::Run(2.0f, [&] { ++calls; });
    StepSeconds(1);
    Time::timeScale = 0;
    StepSeconds(5);
    EXPECT_EQ(calls, 0);
    Time::timeScale = 1;
    // One second ran before the pause, so 1.2 more pass the 2-second delay; the 5 paused seconds
    // count for nothing.
    StepSeconds(1.2f);
    EXPECT_EQ(calls, 1);
    StepSeconds(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CountdownTimerTest, CallbackMayScheduleAnother) {
    int second = 0;
    // The inner delay starts when the outer call fires, at about 0.5, so it is due near 1.0: not
    // yet at 0.6, done by 1.2.
    DelayedCall::Run(0.5f, [&] { DelayedCall::Run(0.5f, [&] { ++second; }); });
    StepSeconds(0.6f);
    EXPECT_EQ(second, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(second, 1);
}
