/*
 * Draws shapes, gradients and block letters into one RGBA8 buffer of w * h * 4 bytes. Shapes go
 * through FillShape, which asks an inside test at sixteen points of each pixel and hands the share
 * that hit, with the paint's colour, to Blend. After construction only Blend writes pixels, and it
 * mixes with what is there, so the order of calls decides what lies on top. Text is built from
 * small Rects, and a Circle is a Ring without a hole.
 */
#include "assets/PictureCanvas.hpp"

#include "assets/BitmapFont.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Samples per pixel along each axis, for soft edges.
constexpr int Samples = 4;

std::uint8_t Byte(float v) {
    // Clamped first, so a colour brightened past 1 stays at 255 instead of wrapping. The added
    // half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

// Starts fully transparent, since alpha is 0 along with the colour.
PictureCanvas::PictureCanvas(int width, int height)
    : w(width), h(height), rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

void PictureCanvas::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    // Source-over with colours that are not premultiplied. White at coverage 0.5 over opaque black
    // gives srcA 0.5 and outA 1, so each channel is stored as 128. Over an empty pixel dstA is 0:
    // the colour stays full white and only alpha drops to 128.
    float srcA = c.a * coverage;
    float dstA = p[3] / 255.0f;
    float outA = srcA + dstA * (1 - srcA);
    // A clear colour on an empty pixel gives outA 0, which mix would divide by.
    if (outA <= 0) return;
    auto mix = [&](float src, std::uint8_t dst) {
        return (src * srcA + dst / 255.0f * dstA * (1 - srcA)) / outA;
    };
    p[0] = Byte(mix(c.r, p[0]));
    p[1] = Byte(mix(c.g, p[1]));
    p[2] = Byte(mix(c.b, p[2]));
    p[3] = Byte(outA);
}

void PictureCanvas::FillShape(const Shape& shape, const Paint& paint, float x0, float y0, float x1,
                              float y1) {
    // The box is rounded outwards to whole pixels and cut to the picture: x0 = 2.3 and x1 = 5.1
    // visit pixels 2 to 5. Parts of a shape beyond these pixels are not drawn, so the bounds
    // passed in must hold all of it.
    int px0 = std::max(0, static_cast<int>(std::floor(x0))),
        py0 = std::max(0, static_cast<int>(std::floor(y0)));
    int px1 = std::min(w, static_cast<int>(std::ceil(x1))),
        py1 = std::min(h, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y) {
        for (int x = px0; x < px1; ++x) {
            // Samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel on each axis; 8 hits of 16 give
            // coverage 0.5.
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    inside += shape(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
            // The paint is asked once, at the pixel's centre, so the outline is smoothed but
            // detail inside the paint is not.
            if (inside)
                Blend(x, y, paint(x + 0.5f, y + 0.5f),
                      static_cast<float>(inside) / (Samples * Samples));
        }
    }
}

void PictureCanvas::FillShape(const Shape& shape, Rgba colour, float x0, float y0, float x1,
                              float y1) {
    FillShape(
        shape, [colour](float, float) { return colour; }, x0, y0, x1, y1);
}

void PictureCanvas::Rect(float x, float y, float rw, float rh, Rgba colour) {
    // Left and top edges count as inside, right and bottom do not, so a sample on an edge shared
    // by two rectangles is not counted twice.
    FillShape([=](float px, float py) { return px >= x && px < x + rw && py >= y && py < y + rh; },
              colour, x, y, x + rw, y + rh);
}

PictureCanvas::Shape RoundedRectShape(float x, float y, float w, float h, float radius) {
    return [=](float px, float py) {
        if (px < x || py < y || px >= x + w || py >= y + h) return false;
        // The nearest point of the rectangle shrunk by radius on every side. Beside a straight
        // edge the distance to it runs along one axis; only near a corner do both count, which
        // makes the curve. radius may be at most half the shorter side, because std::clamp needs
        // its lower bound not above its upper one.
        float cx = std::clamp(px, x + radius, x + w - radius);
        float cy = std::clamp(py, y + radius, y + h - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    };
}

void PictureCanvas::RoundedRect(float x, float y, float rw, float rh, float radius,
                                const Paint& paint) {
    FillShape(RoundedRectShape(x, y, rw, rh, radius), paint, x, y, x + rw, y + rh);
}

void PictureCanvas::Circle(float cx, float cy, float radius, Rgba colour) {
    Ring(cx, cy, radius, 0, colour);
}

void PictureCanvas::Ring(float cx, float cy, float outer, float inner, Rgba colour) {
    FillShape(
        [=](float x, float y) {
            // Compared squared, which saves a root. With inner 0 the second test holds everywhere,
            // leaving a full disc.
            float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d <= outer * outer && d >= inner * inner;
        },
        colour, cx - outer, cy - outer, cx + outer, cy + outer);
}

void PictureCanvas::Polygon(const std::vector<std::pair<float, float>>& points, Rgba colour) {
    // Starts inside out so that the first point sets all four bounds. With no points it stays that
    // way, and FillShape visits no pixel.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [px, py] : points) {
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    // Even-odd rule, so stars and other concave outlines fill right.
    FillShape(
        [&points](float x, float y) {
            bool inside = false;
            // j trails i by one and starts at the last point, so the outline closes itself without
            // repeating its first point.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // Flips for each edge crossed on the way right from the sample. The first test
                // fails for level edges, so the division by yj - yi is never by zero.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                    inside = !inside;
            }
            return inside;
        },
        colour, x0, y0, x1, y1);
}

void PictureCanvas::Fill(const Paint& paint) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Blend(x, y, paint(x + 0.5f, y + 0.5f), 1);
}

void PictureCanvas::VerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly `bottom`; a picture one row high takes
        // `top`.
        Rgba c = top.Mixed(bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0);
        for (int x = 0; x < w; ++x)
            Blend(x, y, c, 1);
    }
}

float PictureCanvas::TextWidth(const std::string& text, float cell) {
    if (text.empty()) return 0;
    // Each letter takes its columns and one cell of gap, less the gap after the last: with 5
    // columns, two letters are 2 * 6 - 1 = 11 cells wide.
    return (static_cast<float>(text.size()) * (BitmapFont::Columns + 1) - 1) * cell;
}

void PictureCanvas::Text(const std::string& text, float x, float y, float cell, Rgba colour) {
    for (char c : text) {
        if (const auto* glyph = BitmapFont::Glyph(c))
            for (int row = 0; row < BitmapFont::Rows; ++row)
                for (int col = 0; col < BitmapFont::Columns; ++col)
                    if ((*glyph)[row][col] == '#')
                        Rect(x + col * cell, y + row * cell, cell, cell, colour);
        // Also done for a character without a glyph, which leaves a blank of full width and keeps
        // Text in step with TextWidth.
        x += (BitmapFont::Columns + 1) * cell;
    }
}

void PictureCanvas::CentredText(const std::string& text, float cx, float cy, float cell,
                                Rgba colour) {
    Text(text, cx - TextWidth(text, cell) / 2, cy - BitmapFont::Rows * cell / 2, cell, colour);
}
