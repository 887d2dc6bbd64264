/*
 * Makes noise by hashing lattice points: Cell gives each point a fixed value, At blends the four
 * around a position, and Fractal sums At over ever finer lattices. No state is kept, so the same
 * arguments give the same value on every run, which the byte comparison of finished pictures
 * relies on.
 */
#include "assets/TileNoise.hpp"

#include <cmath>

namespace {
unsigned Hash(unsigned x, unsigned y, unsigned seed) {
    unsigned h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Smooth(float t) {
    // Flat at both ends, so neighbouring cells meet without a crease; 0.25 becomes 0.0625 * 2.5 =
    // 0.15625.
    return t * t * (3 - 2 * t);
}
} // namespace

namespace TileNoise {

float Cell(int column, int row, unsigned seed) {
    return static_cast<float>(
               Hash(static_cast<unsigned>(column), static_cast<unsigned>(row), seed) & 0xffff) /
           65535.0f;
}

float At(float u, float v, int period, unsigned seed) {
    const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto corner = [&](int cx, int cy) {
        // Wrapped, so the last cell blends into the first.
        return Cell(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    const float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * fx;
    const float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

float Fractal(float u, float v, int period, int octaves, unsigned seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Doubling keeps the period whole, so each octave still tiles. Period 4 with 3 octaves
        // uses 4, 8 and 16 cells at weights 1, 0.5 and 0.25. The seed moves on too, so octaves do
        // not repeat each other's values.
        sum += At(u, v, period << i, seed + static_cast<unsigned>(i) * 7919u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Divided by the summed weights to stay in [0, 1]; this needs at least one octave.
    return sum / total;
}

} // namespace TileNoise
