/*
 * Runs one-shot countdowns through a state shared by the handles and the runner. Register fills
 * the state and hands it to CountdownTimerRunner, whose Update calls Tick until the phase leaves
 * Running. Cancelling and completing both let go of the callbacks, so a handle kept afterwards
 * does not keep their captures alive.
 */
#include "kit/timing/CountdownTimer.hpp"

#include "engine/core/Time.hpp"
#include "kit/timing/CountdownTimerRunner.hpp"

CountdownTimer CountdownTimer::Register(float lengthSeconds, CompleteCallback onComplete,
                                        UpdateCallback onUpdate, const Object* owner) {
    auto s = std::make_shared<State>();
    s->length = lengthSeconds;
    s->start = Time::timeAsDouble;
    s->onComplete = std::move(onComplete);
    s->onUpdate = std::move(onUpdate);
    // Remembered apart from the reference, because an empty owner alone could mean either that
    // none was given or that it has been destroyed.
    s->owned = owner != nullptr;
    s->owner = const_cast<Object*>(owner); // only watched for liveness
    CountdownTimerRunner::Get().Add(s);
    return CountdownTimer(std::move(s));
}

void CountdownTimer::Cancel() {
    if (state) state->Stop(Time::timeAsDouble);
}

float CountdownTimer::GetTimeRemaining() const {
    if (!state || state->phase == State::Phase::Completed) return 0.0f;
    const double now = Time::timeAsDouble;
    // A 5 second countdown cancelled after 2 seconds reports 3 until the clock reaches its planned
    // end, and 0 from then on.
    if (now >= state->start + state->length) return 0.0f;
    const float elapsed = state->phase == State::Phase::Cancelled
                              ? state->elapsedAtStop
                              : static_cast<float>(now - state->start);
    return state->length - elapsed;
}

bool CountdownTimer::IsDone() const {
    return !state || state->phase != State::Phase::Running;
}

bool CountdownTimer::IsCancelled() const {
    return state && state->phase == State::Phase::Cancelled;
}

void CountdownTimer::State::Stop(double now) {
    if (phase != Phase::Running) return;
    phase = Phase::Cancelled;
    elapsedAtStop = static_cast<float>(now - start);
    // Drop the callbacks now: they may hold the caller's captures.
    onComplete = nullptr;
    onUpdate = nullptr;
}

void CountdownTimer::State::Tick(double now) {
    if (phase != Phase::Running) return;
    if (owned && !owner) {
        Stop(now);
        return;
    }
    const double elapsed = now - start;
    // A length of zero or less fails this test at once, so such a countdown completes on its first
    // Tick, not inside Register.
    if (elapsed < length) {
        if (onUpdate) onUpdate(static_cast<float>(elapsed));
        return;
    }
    // Set before the callbacks run, so inside them IsDone is already true and Cancel has no
    // effect.
    phase = Phase::Completed;
    // Move them out first: a callback may register or cancel other countdowns.
    auto update = std::move(onUpdate);
    auto complete = std::move(onComplete);
    if (update) update(length);
    if (complete) complete();
}
