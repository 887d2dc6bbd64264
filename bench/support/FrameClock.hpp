#pragma once
// Wall and process CPU time of a piece of work, and the order statistics the frame benchmarks
// report. On a shared machine the wall time waits for others; the CPU time of the whole
// process (every driver thread) moves less.
#include <functional>
#include <vector>

struct Elapsed {
    double wall = 0, cpu = 0; // seconds
};

Elapsed Measure(const std::function<void()>& work);

// The value below which `part` (0 to 1) of the values lie, nearest rank; 0 for none.
double Quantile(std::vector<double> values, double part);
inline double Median(std::vector<double> values) {
    return Quantile(std::move(values), 0.5);
}
