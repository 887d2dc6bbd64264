#include "app/window/FramePacer.hpp"

#include <SDL.h>

namespace {
constexpr double MinimizedFrameSeconds = 0.1;
} // namespace

void FramePacer::SetRefreshRate(int hertz) {
    frameSeconds = 1.0 / (hertz > 0 ? hertz : 60);
}

double FramePacer::RestAfter(double elapsed, bool minimized) const {
    double frame = minimized ? MinimizedFrameSeconds : frameSeconds;
    return elapsed < frame ? frame - elapsed : 0;
}

void FramePacer::Wait(bool minimized) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (last) {
        double rest = RestAfter(static_cast<double>(now - last) / frequency, minimized);
        if (rest > 0.0005) SDL_Delay(static_cast<Uint32>(rest * 1000));
        now = SDL_GetPerformanceCounter();
    }
    last = now;
}
