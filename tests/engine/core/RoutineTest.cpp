/*
 * Steps coroutines frame by frame and reads from plain fields on their components how far they
 * got. StartCoroutine runs a routine at once up to its first wait, and later frames resume it when
 * that wait is over. A routine is tied to its component: deactivating the object or destroying
 * either one ends it, while disabling the component does not. Several tests also check that the
 * scheduler's count falls back to zero, so an ended routine must be released as well as stopped.
 */
#include "engine/core/EngineFixture.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/platform/Debug.hpp"

namespace {

// Counts how far its routines got.
class Runner : public Behaviour {
  public:
    // For the routines with an end, 0 is not started, 1 is waiting and 2 is finished. Forever
    // instead adds one on each resume, so there it counts frames.
    int stage = 0;

    Routine Scaled(float seconds) {
        stage = 1;
        co_await WaitForSeconds{seconds};
        stage = 2;
    }
    Routine Realtime(float seconds) {
        stage = 1;
        co_await WaitForSecondsRealtime{seconds};
        stage = 2;
    }
    Routine Frames(int frames) {
        stage = 1;
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        stage = 2;
    }
    // Never finishes by itself, so it suits the tests in which something else has to stop it.
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            ++stage;
        }
    }
};

using TimedRoutine = Routine (Runner::*)(float);

// A wait of the given length, the time scale it runs under, and whether it should be over after
// that many steps.
struct WaitCase {
    const char* name;
    TimedRoutine routine;
    float seconds;
    float timeScale;
    int frames; // of 0.1 s
    bool done;
};

class Waits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ScaledWaitsStandStillWhilePausedRealtimeOnesRun) {
    const WaitCase& c = GetParam();
    Runner* r = GameObject::Create("A")->AddComponent<Runner>();
    Time::timeScale = c.timeScale;
    r->StartCoroutine((r->*c.routine)(c.seconds));
    EXPECT_EQ(r->stage, 1) << "a routine runs at once up to its first wait";
    for (int i = 0; i < c.frames; ++i)
        Engine::Step(0.1f);
    EXPECT_EQ(r->stage, c.done ? 2 : 1);
}

// Scaled waits count step times scale: at double speed 5 x 0.1 x 2 = 1 second, so five steps are
// enough, and at scale 0 even 100 steps add nothing. Realtime waits ignore the scale, so nine
// steps give 0.9 seconds at double speed too, which is still early.
INSTANTIATE_TEST_SUITE_P(
    Core, Waits,
    ::testing::Values(WaitCase{"ScaledRunning", &Runner::Scaled, 1, 1, 10, true},
                      WaitCase{"ScaledEarly", &Runner::Scaled, 1, 1, 9, false},
                      WaitCase{"ScaledPaused", &Runner::Scaled, 1, 0, 100, false},
                      WaitCase{"ScaledDoubleSpeed", &Runner::Scaled, 1, 2, 5, true},
                      WaitCase{"RealtimeRunning", &Runner::Realtime, 1, 1, 10, true},
                      WaitCase{"RealtimeEarly", &Runner::Realtime, 1, 1, 9, false},
                      WaitCase{"RealtimePaused", &Runner::Realtime, 1, 0, 10, true},
                      WaitCase{"RealtimeDoubleSpeedEarly", &Runner::Realtime, 1, 2, 9, false}),
    [](const auto& test) { return std::string(test.param.name); });

using Routines = EngineTest;

TEST_F(Routines, ScaledWaitResumesOnceThePauseEnds) {
    Runner* r = GameObject::Create("A")->AddComponent<Runner>();
    r->StartCoroutine(r->Scaled(0.5f));
    Time::timeScale = 0;
    // Three seconds of steps at scale 0 use up none of the half second. The five steps after the
    // pause supply all of it.
    for (int i = 0; i < 30; ++i)
        Engine::Step(0.1f);
    EXPECT_EQ(r->stage, 1);
    Time::timeScale = 1;
    for (int i = 0; i < 5; ++i)
        Engine::Step(0.1f);
    EXPECT_EQ(r->stage, 2);
}

TEST_F(Routines, NextFrameWaitsExactlyOneFrame) {
    Runner* r = GameObject::Create("A")->AddComponent<Runner>();
    r->StartCoroutine(r->Frames(3));
    // Three waits need three frames, so after two the routine is still at its last wait.
    Frames(2);
    EXPECT_EQ(r->stage, 1);
    Frame();
    EXPECT_EQ(r->stage, 2);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u) << "a finished routine is freed";
}

TEST_F(Routines, DeactivationStopsThemForGood) {
    GameObject* parent = GameObject::Create("P");
    Runner* r = GameObject::Create("A", parent->transform)->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    Frames(2);
    EXPECT_EQ(r->stage, 2);
    // Switching the parent off ends the child's routine, and switching it on again does not bring
    // it back. The stage stays at the 2 reached before.
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(3);
    EXPECT_EQ(r->stage, 2);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(Routines, DisablingTheComponentLeavesThemRunning) {
    Runner* r = GameObject::Create("A")->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    // Only the component's flag changes. The object stays active, so all three frames still resume
    // the routine.
    r->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(r->stage, 3);
}

TEST_F(Routines, DestructionStopsThem) {
    GameObject* go = GameObject::Create("A");
    Runner* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    Destroy(r);
    // The count is checked only after a frame, which gives Destroy time to take effect.
    Frame();
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
    // The object outlives its destroyed component, so it can take a second one to test destruction
    // of the whole object.
    Runner* other = go->AddComponent<Runner>();
    other->StartCoroutine(other->Forever());
    Destroy(go);
    Frames(2);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(Routines, StopCoroutineStopsOnlyThatOne) {
    Runner* r = GameObject::Create("A")->AddComponent<Runner>();
    Coroutine first = r->StartCoroutine(r->Forever());
    Coroutine second = r->StartCoroutine(r->Forever());
    EXPECT_TRUE(first && second);
    Frame();
    // Both routines add to the same counter, so one frame gives 2. With the first stopped, the
    // next frame adds just 1.
    EXPECT_EQ(r->stage, 2);
    r->StopCoroutine(first);
    Frame();
    EXPECT_EQ(r->stage, 3);
    r->StopAllCoroutines();
    Frame();
    EXPECT_EQ(r->stage, 3);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    CapturingLogSink log;
    GameObject* go = GameObject::Create("A");
    Runner* r = go->AddComponent<Runner>();
    go->SetActive(false);
    Coroutine c = r->StartCoroutine(r->Forever());
    // A refused start gives back an empty handle and logs one error. The routine is not kept for
    // later: the stage is still 0 after the object is active again.
    EXPECT_FALSE(c);
    EXPECT_EQ(log.CountErrors(), 1u);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(r->stage, 0);
}

// Routines that end their own object or component in the middle.
class SelfDestroyer : public Behaviour {
  public:
    bool reachedAfter = false;

    Routine DestroyObjectThenWait() {
        co_await NextFrame{};
        // The routine runs on past this call to its next wait, so it is suspended when its object
        // goes.
        Destroy(gameObject);
        co_await NextFrame{};
        reachedAfter = true;
    }
    Routine DestroyObjectAtOnce() {
        co_await NextFrame{};
        // Destroys the owner while the routine itself is running, so the coroutine's state has to
        // last until this step returns.
        DestroyImmediate(gameObject);
    }
    Routine DestroyItselfAtOnce() {
        co_await NextFrame{};
        // Takes away only the component. The object stays.
        DestroyImmediate(this);
    }
};

using Ending = Routine (SelfDestroyer::*)();

class RoutineEndsItsOwner : public EngineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEndsItsOwner, WithoutRunningOnOrLeaking) {
    GameObject* go = GameObject::Create("A");
    // A Ref turns false once its component is destroyed, so it can be tested after the frames
    // where a raw pointer would dangle.
    Ref<SelfDestroyer> s = go->AddComponent<SelfDestroyer>();
    s->StartCoroutine((s.get()->*GetParam())());
    Frames(3);
    EXPECT_FALSE(s);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Core, RoutineEndsItsOwner,
                         ::testing::Values(&SelfDestroyer::DestroyObjectThenWait,
                                           &SelfDestroyer::DestroyObjectAtOnce,
                                           &SelfDestroyer::DestroyItselfAtOnce));

TEST_F(Routines, ARoutineMayStartAnother) {
    struct Chain : Behaviour {
        int inner = 0;
        Routine Outer() {
            co_await NextFrame{};
            // Starts a routine while the scheduler is resuming this one. The inner routine runs to
            // its first wait within the same frame and is not resumed until the next, so the count
            // goes 1, then 2.
            StartCoroutine(Inner());
        }
        Routine Inner() {
            ++inner;
            co_await NextFrame{};
            ++inner;
        }
    };
    Chain* c = GameObject::Create("A")->AddComponent<Chain>();
    c->StartCoroutine(c->Outer());
    Frame();
    EXPECT_EQ(c->inner, 1);
    Frame();
    EXPECT_EQ(c->inner, 2);
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    struct Gate : Behaviour {
        bool open = false;
        bool passed = false;
        Routine Wait() {
            co_await WaitUntil{[this] { return open; }};
            passed = true;
        }
    };
    Gate* g = GameObject::Create("A")->AddComponent<Gate>();
    g->StartCoroutine(g->Wait());
    Frames(3);
    EXPECT_FALSE(g->passed);
    // Changed between frames, so the waiting routine notices it at its check in the next frame.
    g->open = true;
    Frame();
    EXPECT_TRUE(g->passed);
}

} // namespace
