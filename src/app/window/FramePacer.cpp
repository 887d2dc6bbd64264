/*
 * Measures the time since the previous Wait returned and sleeps for what is left of the frame at
 * the chosen pace.
 */
#include "app/window/FramePacer.hpp"

#include <SDL.h>

namespace {
constexpr double IdleFrameSeconds = 1.0 / 15;
constexpr double HiddenFrameSeconds = 0.1;
} // namespace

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
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first call has nothing to measure from and only takes the time.
    if (last) {
        double rest = RestAfter(static_cast<double>(now - last) / frequency, pace);
        // Whole milliseconds only: at 60 Hz, 5 ms of work leaves 11.67 ms and sleeps 11.
        if (rest > 0.0005) SDL_Delay(static_cast<Uint32>(rest * 1000));
        // Read again so that the sleep does not count as work in the next frame.
        now = SDL_GetPerformanceCounter();
    }
    last = now;
}
