/*
 * Keeps the list of running countdowns and ticks it once a frame, creating its own object on first
 * use. A cancelled countdown stays listed until the next Update sweeps it out, and destroying the
 * runner stops the rest without calling their callbacks.
 */
#include "kit/timing/CountdownTimerRunner.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

CountdownTimerRunner& CountdownTimerRunner::Get() {
    if (!Instance)
        Instance = GameObject::Create("CountdownTimers")->AddComponent<CountdownTimerRunner>();
    return *Instance;
}

void CountdownTimerRunner::Add(std::shared_ptr<CountdownTimer::State> timer) {
    timers.push_back(std::move(timer));
}

void CountdownTimerRunner::Update() {
    const double now = Time::timeAsDouble;
    // Callbacks may register new countdowns; those wait for the next frame.
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a callback that registers a countdown can make the vector reallocate
        // during Tick.
        auto timer = timers[i];
        timer->Tick(now);
    }
    std::erase_if(timers,
                  [](const auto& t) { return t->phase != CountdownTimer::State::Phase::Running; });
}

void CountdownTimerRunner::OnDestroy() {
    for (auto& t : timers)
        t->Stop(Time::timeAsDouble);
    timers.clear();
}
