#include "assets/SurfaceArt.hpp"

#include "assets/TileNoise.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265f;
using TileNoise::Cell;
using TileNoise::Fractal;

// Calls paint(u, v, px, py) for every pixel: u, v in [0, 1), px, py the pixel.
template <class F> void Texture(PictureCanvas& c, F paint) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill([&](float x, float y) {
        return paint(x / w, y / h, static_cast<int>(x), static_cast<int>(y));
    });
}

// Distance in pixels from (x, y) to the nearest edge of a box [0, w) x [0, h).
float EdgeDistance(float x, float y, float w, float h) {
    return std::min(std::min(x, w - x), std::min(y, h - y));
}
} // namespace

namespace SurfaceArt {

void Concrete(PictureCanvas& c) {
    const float size = static_cast<float>(c.height());
    Texture(c, [&](float u, float v, int px, int py) {
        float shade = 0.82f + 0.3f * Fractal(u, v, 4, 5, 11);
        // Pores from the pour, and a seam where the formwork panels met.
        if (Cell(px, py, 12) > 0.985f) shade *= 0.72f;
        if (static_cast<float>(py) < 1 || static_cast<float>(py) > size - 1) shade *= 0.8f;
        return Rgba::Hex(0xb9b5ad).Scaled(shade);
    });
}

void Brick(PictureCanvas& c) {
    constexpr int Rows = 8, PerRow = 4;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float brickH = h / Rows, brickW = w / PerRow, mortar = 1.6f;
    Texture(c, [&](float u, float v, int, int) {
        const float y = v * h;
        const int row = static_cast<int>(y / brickH);
        // Running bond: every other row is shifted by half a brick.
        const float x = std::fmod(u * w + (row % 2 ? brickW / 2 : 0), w);
        const int column = static_cast<int>(x / brickW);
        const float edge = EdgeDistance(std::fmod(x, brickW), std::fmod(y, brickH), brickW, brickH);
        const float grit = Fractal(u, v, 16, 3, 21);
        if (edge < mortar) return Rgba::Hex(0xc9c1b1).Scaled(0.8f + 0.25f * grit);
        const float tone = Cell(column, row, 22);
        Rgba brick = Rgba::Hex(0xa5553a).Mixed(Rgba::Hex(0x7d3f2c), tone * 0.7f);
        if (Cell(column, row, 23) > 0.85f) brick = brick.Mixed(Rgba::Hex(0x5a4038), 0.4f);
        // Worn edges catch less light.
        const float rim = std::min(1.0f, (edge - mortar) / 2.5f);
        return brick.Scaled((0.78f + 0.3f * grit) * (0.82f + 0.18f * rim));
    });
}

void Crate(PictureCanvas& c) {
    constexpr int Planks = 4;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float plankH = h / Planks;
    Texture(c, [&](float u, float v, int, int) {
        const float y = v * h;
        const int plank = static_cast<int>(y / plankH);
        // Each plank is cut at its own place.
        const float joint = Cell(plank, 0, 31) * w;
        const float x = std::fmod(u * w + w - joint, w);
        const float inPlank = std::fmod(y, plankH);
        const float gap = std::min(inPlank, plankH - inPlank);
        if (gap < 1.2f || x < 1.2f) return Rgba::Hex(0x2e1f12);
        const float grain =
            0.5f + 0.5f * std::sin(2 * Pi * (v * 28 + 2.0f * Fractal(u, v, 4, 2, 32)));
        Rgba wood = Rgba::Hex(0xb7834c).Mixed(Rgba::Hex(0x8a5a2e), Cell(plank, 1, 33) * 0.6f);
        float shade = 0.8f + 0.14f * grain + 0.12f * Fractal(u, v, 8, 3, 34);
        // The light falls on the top of each plank.
        shade *= 0.9f + 0.1f * (1 - inPlank / plankH);
        // A nail near each end of the plank.
        for (float nx : {6.0f, w - 6.0f}) {
            const float dx = x - nx, dy = inPlank - plankH / 2;
            if (dx * dx + dy * dy < 4.0f) return Rgba::Hex(0x3a3530);
        }
        return wood.Scaled(shade);
    });
}

void Sand(PictureCanvas& c) {
    Texture(c, [&](float u, float v, int px, int py) {
        // Wind ripples, bent by the noise so they do not look ruled.
        const float ripple =
            0.5f + 0.5f * std::sin(2 * Pi * (v * 7 + u * 2 + 0.9f * Fractal(u, v, 3, 2, 41)));
        float shade = 0.86f + 0.1f * ripple + 0.12f * Fractal(u, v, 8, 3, 42);
        const float grain = Cell(px, py, 43);
        if (grain > 0.93f) shade *= 1.08f;
        if (grain < 0.05f) shade *= 0.88f;
        return Rgba::Hex(0xd8bd8a).Scaled(shade);
    });
}

void Metal(PictureCanvas& c) {
    // Tread plate: raised bars on a grid, turned one way and the other in turn.
    constexpr int Grid = 8;
    const float w = static_cast<float>(c.width());
    const float cell = w / Grid;
    Texture(c, [&](float u, float v, int, int) {
        const float x = u * w, y = v * w;
        const int column = static_cast<int>(x / cell), row = static_cast<int>(y / cell);
        const float cx = std::fmod(x, cell) - cell / 2, cy = std::fmod(y, cell) - cell / 2;
        const float turn = (column + row) % 2 ? 1.0f : -1.0f;
        const float along = (cx + turn * cy) * 0.7071f, across = (cx - turn * cy) * 0.7071f;
        const float bar = (along * along) / (cell * cell * 0.16f) + (across * across) / 2.2f;
        float shade = 0.78f + 0.16f * Fractal(u, v, 4, 4, 51);
        if (bar < 1.0f)
            shade *= across < 0 ? 1.22f : 0.95f;
        else if (bar < 1.6f && across > 0)
            shade *= 0.75f;
        // Plate seams at the edges of the picture.
        if (EdgeDistance(x, y, w, w) < 1.2f) shade *= 0.6f;
        return Rgba::Hex(0x9aa1a8).Scaled(shade);
    });
}

void Grass(PictureCanvas& c) {
    Texture(c, [&](float u, float v, int px, int py) {
        const float patch = Fractal(u, v, 4, 4, 61);
        Rgba grass = Rgba::Hex(0x4d7a2e).Mixed(Rgba::Hex(0x86a84a), patch);
        // Blades: short upright streaks, each pixel column its own.
        const float blade = Cell(px, py / 3, 62);
        float shade = 0.85f + 0.25f * Fractal(u, v, 32, 2, 63);
        if (blade > 0.8f) shade *= 1.15f;
        if (blade < 0.12f) shade *= 0.75f;
        return grass.Scaled(shade);
    });
}

void Snow(PictureCanvas& c) {
    Texture(c, [&](float u, float v, int px, int py) {
        const float drift = Fractal(u, v, 3, 4, 71);
        Rgba snow = Rgba::Hex(0xf4f7fb).Mixed(Rgba::Hex(0xc5d3e6), drift * 0.7f);
        snow = snow.Scaled(0.94f + 0.06f * Fractal(u, v, 16, 2, 72));
        // Ice crystals catching the light.
        if (Cell(px, py, 73) > 0.992f) return Rgba::Hex(0xffffff);
        return snow;
    });
}

void Asphalt(PictureCanvas& c) {
    Texture(c, [&](float u, float v, int px, int py) {
        float shade = 0.85f + 0.2f * Fractal(u, v, 4, 4, 81);
        // Stones of the aggregate, lighter and darker than the binder.
        const float stone = Cell(px / 2, py / 2, 82);
        if (stone > 0.9f)
            shade *= 1.35f;
        else if (stone < 0.12f)
            shade *= 0.7f;
        return Rgba::Hex(0x55575b).Scaled(shade);
    });
}

} // namespace SurfaceArt
