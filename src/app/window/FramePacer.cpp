#include "app/window/FramePacer.hpp"

#include <chrono>
#include <thread>
#include <utility>

namespace {
constexpr double IdleFrameSeconds = 1.0 / 15;
constexpr double HiddenFrameSeconds = 0.1;
// Shorter rests are not worth a trip through the scheduler.
constexpr double ShortestRest = 0.0002;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
} // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepSeconds) {}

FramePacer::FramePacer(Clock clock_, Sleep sleep_)
    : clock(std::move(clock_)), sleep(std::move(sleep_)) {}

void FramePacer::SetRefreshRate(int hertz) {
    frameSeconds = 1.0 / (hertz > 0 ? hertz : 60);
}

double FramePacer::RestAfter(double elapsed, Pace pace) const {
    double frame = pace == Pace::Hidden ? HiddenFrameSeconds
                   : pace == Pace::Idle ? IdleFrameSeconds
                                        : frameSeconds;
    return elapsed < frame ? frame - elapsed : 0;
}

void FramePacer::Wait(Pace pace) {
    double now = clock();
    if (frameStart >= 0) {
        const double rest = RestAfter(now - frameStart, pace);
        if (rest > ShortestRest) {
            sleep(rest);
            // The next frame starts when this one was due to end, so a sleep that overslept
            // is taken off the next rest and the rate holds; a late one starts when it wakes.
            const double woke = clock();
            now = woke - (now + rest) < frameSeconds ? now + rest : woke;
        }
    }
    frameStart = now;
}
