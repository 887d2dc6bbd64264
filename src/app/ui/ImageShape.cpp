/*
 * Turns an image's fill settings or mesh into indexed triangles. ShapeOf picks the builder: Quad
 * for whole and linear fills, Frame for a picture with a hole, Pie for a partial radial fill.
 * These builders take each corner's uv from its place in the full rectangle through At, so a
 * partial fill reveals a part of the picture and does not squeeze it. PreserveAspect adjusts a
 * rectangle before a shape is built on it, and Rotate turns a finished shape.
 */
#include "app/ui/ImageShape.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Texture coordinates of `p` within `rect`, with v flipped because positions count up and v counts
// down. A side without length gives 0 instead of a division by zero.
ImageShape::Vertex At(Rect rect, Vector2 p) {
    float u = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
    float v = rect.height > 0 ? 1 - (p.y - rect.y) / rect.height : 0;
    return {p, {u, v}};
}

ImageShape Quad(Rect full, Rect part) {
    ImageShape s;
    s.vertices = {At(full, {part.x, part.y}), At(full, {part.xMax(), part.y}),
                  At(full, {part.xMax(), part.yMax()}), At(full, {part.x, part.yMax()})};
    s.indices = {0, 1, 2, 0, 2, 3};
    return s;
}

// The rectangle in a 3 x 3 grid of cells about `clear` (uv), all but the middle cell, the cells
// sharing their corners so that no pixel along a seam is left out or drawn twice.
ImageShape Frame(Rect rect, Rect clear) {
    // With a height of 100 and `clear` running from v 0.2 to 0.7, the rows fall at 0, 30, 80 and
    // 100 above rect.y.
    const float xs[4] = {rect.x, rect.x + clear.x * rect.width, rect.x + clear.xMax() * rect.width,
                         rect.xMax()};
    // uv counts v down from the top; positions count up from the bottom.
    const float ys[4] = {rect.y, rect.y + (1 - clear.yMax()) * rect.height,
                         rect.y + (1 - clear.y) * rect.height, rect.yMax()};
    ImageShape s;
    for (float y : ys)
        for (float x : xs)
            s.vertices.push_back(At(rect, {x, y}));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            // The vertices lie in rows of four, so a + 1 is the corner to the right, a + 4 the one
            // above and a + 5 the one diagonally across.
            const int a = row * 4 + column, b = a + 1, c = a + 5, d = a + 4;
            s.indices.insert(s.indices.end(), {a, b, c, a, c, d});
        }
    return s;
}

// Where a ray from the rectangle's centre at `radians` leaves it.
Vector2 OnBorder(Rect rect, float radians) {
    Vector2 c = rect.center(), d{std::cos(radians), std::sin(radians)};
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. A ray almost parallel to a pair of sides gets a huge distance, so the other pair
    // decides. At 45 degrees in a 200 x 100 rectangle these are about 141 and 71, so it leaves
    // through the top.
    float tx = std::fabs(d.x) > 1e-6f ? rect.width * 0.5f / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? rect.height * 0.5f / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

ImageShape Pie(Rect rect, const ImageFill& fill) {
    // Origins Bottom, Right, Top, Left point down, right, up and left from the centre.
    const float startDegrees[4] = {-90, 0, 90, 180};
    float start = startDegrees[std::clamp(fill.origin, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow anticlockwise, so a clockwise sweep is negative: a quarter from Top runs from 90
    // to 0 degrees.
    float sweep = fill.amount * 2 * Mathf::PI * (fill.clockwise ? -1.0f : 1.0f);
    // Steps along the sweep, plus the corners it passes, so the pie meets the corners exactly.
    std::vector<float> angles;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / Steps);
    Vector2 half = rect.size() * 0.5f;
    for (float corner : {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                         std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)}) {
        // atan2 stays within half a turn of 0 but the sweep may not: a full anticlockwise one from
        // 180 ends at 540 degrees. Each corner is therefore also tried a whole turn either way.
        for (float turn : {-2.0f, 0.0f, 2.0f}) {
            float a = corner + turn * Mathf::PI;
            if ((a - start) * sweep > 0 && std::fabs(a - start) < std::fabs(sweep))
                angles.push_back(a);
        }
    }
    // Ordered by distance from the start, whichever way the sweep goes, so neighbouring vertices
    // make the fan's triangles.
    std::sort(angles.begin(), angles.end(),
              [&](float a, float b) { return std::fabs(a - start) < std::fabs(b - start); });
    ImageShape s;
    s.vertices.push_back(At(rect, rect.center()));
    for (float a : angles)
        s.vertices.push_back(At(rect, OnBorder(rect, a)));
    for (int i = 1; i + 1 < static_cast<int>(s.vertices.size()); ++i)
        s.indices.insert(s.indices.end(), {0, i, i + 1});
    return s;
}
} // namespace

ImageFill ImageFill::Of(const Image& image) {
    return {image.type, image.fillMethod, image.fillOrigin, image.fillClockwise,
            image.fillAmount()};
}

// `clear` counts for Simple images only, and those ignore the amount. A fill of zero or less gives
// an empty shape.
ImageShape ShapeOf(const ImageFill& fill, Rect rect, Rect clear) {
    if (fill.type == Image::Type::Simple)
        return clear.width > 0 && clear.height > 0 ? Frame(rect, clear) : Quad(rect, rect);
    float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0) return {};
    switch (fill.method) {
    case Image::FillMethod::Horizontal: {
        float w = rect.width * amount;
        // At 0.25 of a width of 200 from the right, this is the last 50 pixels, showing u from
        // 0.75 to 1.
        float x = fill.origin == static_cast<int>(Image::OriginHorizontal::Right) ? rect.xMax() - w
                                                                                  : rect.x;
        return Quad(rect, {x, rect.y, w, rect.height});
    }
    case Image::FillMethod::Vertical: {
        float h = rect.height * amount;
        float y =
            fill.origin == static_cast<int>(Image::OriginVertical::Top) ? rect.yMax() - h : rect.y;
        return Quad(rect, {rect.x, y, rect.width, h});
    }
    case Image::FillMethod::Radial360:
        return amount >= 1
                   ? Quad(rect, rect)
                   : Pie(rect, {fill.type, fill.method, fill.origin, fill.clockwise, amount});
    }
    return Quad(rect, rect);
}

ImageShape ShapeOfMesh(const PictureMesh& mesh, Rect rect) {
    ImageShape s;
    s.vertices.reserve(mesh.vertices.size());
    for (const PictureMesh::Vertex& v : mesh.vertices)
        s.vertices.push_back({{rect.x + v.uv.x * rect.width, rect.yMax() - v.uv.y * rect.height},
                              v.uv,
                              Color(v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]) * (1.0f / 255)});
    s.indices = mesh.indices;
    return s;
}

Rect PreserveAspect(Rect rect, Vector2 pictureSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    // The smaller ratio makes both sides fit: a 200 x 100 picture in a 100 x 100 rectangle gets
    // 0.5 and becomes 100 x 50, with 25 free above and below.
    float scale = std::min(rect.width / pictureSize.x, rect.height / pictureSize.y);
    Vector2 size = pictureSize * scale;
    Vector2 c = rect.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void Rotate(ImageShape& shape, Vector2 pivot, float degrees) {
    if (degrees == 0) return;
    float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    for (auto& v : shape.vertices) {
        Vector2 d = v.position - pivot;
        v.position = pivot + Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
}
