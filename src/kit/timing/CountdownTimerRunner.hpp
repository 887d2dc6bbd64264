#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/timing/CountdownTimer.hpp"

#include <memory>
#include <vector>

// Advances the running countdowns once a frame. Created on demand in the active scene, so
// its countdowns end with that scene.
class CountdownTimerRunner : public Behaviour {
  public:
    static inline Ref<CountdownTimerRunner> Instance;

    static CountdownTimerRunner& Get();
    void Add(std::shared_ptr<CountdownTimer::State> timer);

    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<std::shared_ptr<CountdownTimer::State>> timers;
};
