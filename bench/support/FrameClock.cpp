/*
 * Reads a wall clock and a CPU clock around a piece of work, and picks quantiles from a list of
 * values.
 */
#include "support/FrameClock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {
// The process's CPU time, every thread's (llvmpipe draws on threads of its own).
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double WallSeconds() {
    using namespace std::chrono;
    // A steady clock never jumps back when the system time is set.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Elapsed Measure(const std::function<void()>& work) {
    const double wall = WallSeconds(), cpu = CpuSeconds();
    work();
    return {WallSeconds() - wall, CpuSeconds() - cpu};
}

double Quantile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    const auto last = static_cast<double>(values.size() - 1);
    // With 5 values, part 0.5 gives rank 2 and 0.95 gives 3.8, rounded to 4, the largest.
    const auto rank = static_cast<std::size_t>(std::lround(std::clamp(part, 0.0, 1.0) * last));
    // Only the ranked element needs its sorted place, so a full sort is spared.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                     values.end());
    return values[rank];
}
