#pragma once
#include "kit/timing/CountdownTimer.hpp"

#include <functional>

// Calls an action once after a delay in seconds of scaled game time.
class DelayedCall {
  public:
    static CountdownTimer Run(float delaySeconds, std::function<void()> action,
                              const Object* owner = nullptr) {
        return CountdownTimer::Register(delaySeconds, std::move(action), {}, owner);
    }
};
