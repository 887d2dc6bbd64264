/*
 * Computes the effect and HUD pictures pixel by pixel, mostly as a colour followed by an alpha
 * taken from the distance to the centre. Radial hands the round effects a radius and an angle, and
 * SmoothStep turns either distance into a soft edge. Noise and sine waves shift those edges to
 * make them uneven, with constant seeds so that a picture can be reproduced. HitMarker differs in
 * filling shapes with flat colours.
 */
#include "assets/EffectArt.hpp"

#include "assets/TileNoise.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265f;

// Gives 0 up to edge0, 1 from edge1 on, and a curve that is level at both ends: a quarter of the
// way yields 0.156. Callers subtract it from 1 to fade out. The edges must differ, as their
// difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Paints by polar coordinates around the picture's centre: r is 0 there and 1 at the edge.
template <class F> void Radial(PictureCanvas& c, F paint) {
    // Half the width scales both axes, so the canvas must be square. Corners reach r = 1.41, and
    // paints should have faded out before that.
    const float half = static_cast<float>(c.width()) / 2;
    c.Fill([&](float x, float y) {
        const float dx = (x - half) / half, dy = (y - half) / half;
        return paint(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx));
    });
}
} // namespace

namespace EffectArt {

void MuzzleFlash(PictureCanvas& c) {
    Radial(c, [](float r, float angle) {
        // Six long tongues and six short ones between them.
        const float tongues = std::pow(std::abs(std::cos(angle * 3)), 6.0f);
        const float between = 0.35f * std::pow(std::abs(std::sin(angle * 3)), 8.0f);
        // Long tongues reach 0.95 and short ones 0.56, so the flash ends inside the picture. The
        // high powers above narrow the tongues.
        const float reach = 0.35f + 0.6f * std::max(tongues, between);
        const float body = 1 - SmoothStep(reach * 0.5f, reach, r);
        const float core = 1 - SmoothStep(0.05f, 0.3f, r);
        const Rgba fire = Rgba::Hex(0xff8a1e).Mixed(Rgba::Hex(0xffe08a), 1 - r);
        Rgba colour = fire.Mixed(Rgba::Hex(0xffffff), core);
        colour.a = std::max(body, core);
        return colour;
    });
}

void Spark(PictureCanvas& c) {
    Radial(c, [](float r, float angle) {
        // Eight streaks of uneven length.
        const int streak = static_cast<int>(std::floor((angle + Pi) / (2 * Pi) * 8 + 0.5f)) % 8;
        // Rounding to the nearest of eight directions can give 8 at angle Pi; the remainder makes
        // it 0, since Pi and -Pi are the same direction.
        const float centre = static_cast<float>(streak) * 2 * Pi / 8 - Pi;
        // Multiplying by r turns the angle into a distance, so a streak keeps its width instead of
        // widening like a wedge.
        const float off = std::abs(std::remainder(angle - centre, 2 * Pi)) * r;
        const float length = 0.55f + 0.4f * TileNoise::Cell(streak, 0, 91);
        const float line =
            (1 - SmoothStep(0.0f, 0.05f, off)) * (1 - SmoothStep(length * 0.6f, length, r));
        const float glow = 1 - SmoothStep(0.0f, 0.35f, r);
        Rgba colour = Rgba::Hex(0xffd27a).Mixed(Rgba::Hex(0xffffff), glow);
        colour.a = std::clamp(std::max(line, glow * glow), 0.0f, 1.0f);
        return colour;
    });
}

void Puff(PictureCanvas& c) {
    const float size = static_cast<float>(c.width());
    c.Fill([&](float x, float y) {
        const float dx = x / size - 0.5f, dy = y / size - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) * 2;
        const float lumps = TileNoise::Fractal(x / size, y / size, 4, 3, 101);
        Rgba colour = Rgba::Hex(0xffffff).Scaled(0.8f + 0.2f * lumps);
        // Noise moves the start of the fade, which makes the outline lumpy, but the fade is
        // complete at r = 1 whatever the noise.
        colour.a = (1 - SmoothStep(0.3f + 0.4f * lumps, 1.0f, r)) * 0.9f;
        return colour;
    });
}

void BulletHole(PictureCanvas& c) {
    Radial(c, [](float r, float angle) {
        // Whole multiples of the angle make the waves meet where it jumps from Pi to -Pi; a
        // fraction would leave a seam.
        const float ragged = 0.08f * std::sin(angle * 7) + 0.05f * std::sin(angle * 13 + 1);
        if (r < 0.28f + ragged * 0.5f) return Rgba::Hex(0x0c0b0a);
        // The scorched, chipped rim fades into the surface.
        Rgba rim = Rgba::Hex(0x2a2622);
        rim.a = (1 - SmoothStep(0.45f + ragged, 0.95f, r)) * 0.85f;
        return rim;
    });
}

void Vignette(PictureCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill([&](float x, float y) {
        // Each axis is scaled by its own size, so the vignette fits a canvas that isn't square.
        const float dx = (x / w - 0.5f) * 2, dy = (y / h - 0.5f) * 2;
        const float r = std::sqrt(dx * dx * 0.8f + dy * dy);
        // Streaky at its inner edge, like blood in the eyes rather than a ring.
        const float streaks = TileNoise::Fractal(x / w, y / h, 6, 3, 111);
        Rgba colour = Rgba::Hex(0xffffff);
        colour.a = SmoothStep(0.55f + 0.25f * streaks, 1.35f, r);
        return colour;
    });
}

void Scope(PictureCanvas& c) {
    const float size = static_cast<float>(c.width());
    const float half = size / 2, radius = size * ScopeDiscShare / 2;
    c.Fill([&](float x, float y) {
        // Distance stays in pixels here, so the tube's edge is a 3-pixel ramp at any picture size.
        const float r = std::hypot(x - half, y - half);
        Rgba colour = Rgba::Hex(0x050505);
        // A soft shadow inside the tube's edge, then the tube itself.
        colour.a = std::max(0.45f * SmoothStep(radius * 0.82f, radius, r),
                            SmoothStep(radius - 1.5f, radius + 1.5f, r));
        return colour;
    });
}

void HitMarker(PictureCanvas& c) {
    const float size = static_cast<float>(c.width());
    const float half = size / 2;
    auto stroke = [&](float sx, float sy, float widthPx, Rgba colour) {
        // From 30% to 90% of the way from the centre to a corner.
        c.FillShape(
            [=](float x, float y) {
                const float dx = (x - half) * sx, dy = (y - half) * sy;
                // Turns the axes by 45 degrees: along points to the chosen corner and across lies
                // at right angles to it. Testing the absolute value makes widthPx half the
                // stroke's width.
                const float along = (dx + dy) * 0.7071f, across = (dx - dy) * 0.7071f;
                return along > half * 0.38f && along < half * 1.2f && std::abs(across) < widthPx;
            },
            colour, 0, 0, size, size);
    };
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // The wider dark stroke goes first, so its margin outlines the white one.
            stroke(sx, sy, size * 0.06f, Rgba::Hex(0x000000, 0.6f));
            stroke(sx, sy, size * 0.035f, Rgba::Hex(0xffffff));
        }
}

} // namespace EffectArt
