#pragma once
#include "engine/core/Object.hpp"

#include <functional>
#include <memory>

// A one-shot countdown on the scaled game clock: it stands still while the time scale is 0.
// The value is a handle; copies refer to the same countdown. A default handle refers to
// none (cancelling it does nothing, its remaining time is 0).
//
// Callbacks run from the frame's update while the scene that was active at registration is
// loaded; unloading that scene, or destroying the optional owner, ends the countdown
// silently so no callback reaches a freed component.
class CountdownTimer {
  public:
    using CompleteCallback = std::function<void()>;
    // Seconds elapsed since registration; the last call, right before completion, gets the
    // whole length.
    using UpdateCallback = std::function<void(float)>;

    static CountdownTimer Register(float lengthSeconds, CompleteCallback onComplete,
                                   UpdateCallback onUpdate = {}, const Object* owner = nullptr);

    CountdownTimer() = default;

    void Cancel();
    // The length minus the time elapsed when it stopped; 0 once its planned end (start plus
    // length, scaled time) has passed, whether it ran out or was cancelled before.
    float GetTimeRemaining() const;
    bool IsDone() const;
    bool IsCancelled() const;

    struct State;

  private:
    explicit CountdownTimer(std::shared_ptr<State> s) : state(std::move(s)) {}
    std::shared_ptr<State> state;
};

struct CountdownTimer::State {
    enum class Phase { Running, Cancelled, Completed };
    float length = 0;
    double start = 0;
    Phase phase = Phase::Running;
    float elapsedAtStop = 0;
    bool owned = false;
    Ref<Object> owner;
    CompleteCallback onComplete;
    UpdateCallback onUpdate;

    void Stop(double now);
    // Runs one frame of the countdown at the scaled clock reading now.
    void Tick(double now);
};
