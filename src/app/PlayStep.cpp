#include "app/PlayStep.hpp"

#include <cmath>

int PlayStepClock::StepsFor(float realSeconds) {
    if (std::isfinite(realSeconds) && realSeconds > 0) waiting += realSeconds;
    int steps = 0;
    // A hair under a step counts as one: 1/60 s measured in another unit must not lose a step.
    constexpr double Step = PlayStepSeconds, Slack = 1e-6;
    while (waiting + Slack >= Step && steps < MostStepsPerFrame) {
        waiting -= Step;
        ++steps;
    }
    if (steps == MostStepsPerFrame && waiting > Step) waiting = 0;
    if (waiting < 0) waiting = 0;
    return steps;
}
