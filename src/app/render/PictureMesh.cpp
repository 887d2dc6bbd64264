#include "app/render/PictureMesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Everything is counted in half texels: a linear filter bends only on lines through texel
// centres, so a cell half a texel across lies within one of its bilinear patches.
// Cells start 32 half texels (16 texels) across and halve down to one.
constexpr int RootShift = 5;

// A point of the mesh, in half texels from the picture's top left.
struct Point {
    int x, y;
};

struct Cell {
    int x, y, shift; // top left; 1 << shift half texels across
    int size() const { return 1 << shift; }
};

class Builder {
  public:
    Builder(const std::uint8_t* rgba, int width, int height, int stride, float tolerance);
    PictureMesh Build(int maxTriangles);

  private:
    static constexpr int Unsettled = -1;

    std::size_t PointIndex(Point p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(across + 1) +
               static_cast<std::size_t>(p.x);
    }
    // The picture as a linear filter with clamped edges reads it at `p`.
    float Filtered(Point p, std::size_t channel) const {
        return static_cast<float>(fourfold[PointIndex(p)][channel]) * 0.25f;
    }
    // A mesh point's colour as it is drawn: that rounded to a byte.
    int Corner(Point p, std::size_t channel) const {
        return (fourfold[PointIndex(p)][channel] + 2) / 4;
    }
    std::size_t CellIndex(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(across) +
               static_cast<std::size_t>(x);
    }
    int ShiftAt(int x, int y) const { return shiftAt[CellIndex(x, y)]; }

    template <class Visit> void ForEachCell(Visit visit) const {
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across; ++x) {
                const int shift = ShiftAt(x, y);
                const int mask = (1 << shift) - 1;
                if ((x & mask) == 0 && (y & mask) == 0) visit(Cell{x, y, shift});
            }
    }
    // Which sides (top, right, bottom, left as bits 0 to 3) meet finer cells, so carry a point
    // at their middle.
    int FinerSides(Cell c) const;
    // No neighbour more than one halving finer.
    bool Balanced(Cell c) const;
    // The cell's triangles, as mesh points.
    void Triangles(Cell c, std::vector<std::array<Point, 3>>& out) const;
    // Whether the cell's triangles keep within the tolerance of the filtered picture.
    bool Close(Cell c);
    bool Clear(Cell c) const;
    void Split(Cell c);

    int across, down;      // half texels
    const float tolerance; // out of 255
    // Per mesh point, four times the filtered picture there: a whole number.
    std::vector<std::array<std::uint16_t, 4>> fourfold;
    std::vector<std::uint8_t> shiftAt; // per half texel, the shift of the cell it lies in
    // Per cell (at its top left), the finer sides it was found close enough with.
    std::vector<int> settled;
    std::vector<std::array<Point, 3>> scratch;
};

Builder::Builder(const std::uint8_t* rgba, int width, int height, int stride, float tolerance_)
    : across(2 * width), down(2 * height), tolerance(tolerance_),
      fourfold(static_cast<std::size_t>((across + 1) * (down + 1))),
      shiftAt(static_cast<std::size_t>(across * down), RootShift),
      settled(shiftAt.size(), Unsettled) {
    const auto texel = [&](int x, int y, std::size_t channel) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                    static_cast<std::size_t>(x) * 4 + channel];
    };
    // On half texels the filter gives a texel (at its centre), or the mean of the two or four
    // texels a point lies between.
    for (int py = 0; py <= down; ++py)
        for (int px = 0; px <= across; ++px) {
            const int x0 = (px - 1) / 2, x1 = px / 2, y0 = (py - 1) / 2, y1 = py / 2;
            auto& f = fourfold[PointIndex({px, py})];
            for (std::size_t c = 0; c < 4; ++c)
                f[c] = static_cast<std::uint16_t>(texel(x0, y0, c) + texel(x1, y0, c) +
                                                  texel(x0, y1, c) + texel(x1, y1, c));
        }
}

int Builder::FinerSides(Cell c) const {
    if (c.shift == 0) return 0;
    const int s = c.size();
    int sides = 0;
    if (c.y > 0 && ShiftAt(c.x, c.y - 1) < c.shift) sides |= 1;
    if (c.x + s < across && ShiftAt(c.x + s, c.y) < c.shift) sides |= 2;
    if (c.y + s < down && ShiftAt(c.x, c.y + s) < c.shift) sides |= 4;
    if (c.x > 0 && ShiftAt(c.x - 1, c.y) < c.shift) sides |= 8;
    return sides;
}

bool Builder::Balanced(Cell c) const {
    const int s = c.size();
    for (int i = 0; i < s; ++i) {
        if (c.y > 0 && ShiftAt(c.x + i, c.y - 1) + 1 < c.shift) return false;
        if (c.y + s < down && ShiftAt(c.x + i, c.y + s) + 1 < c.shift) return false;
        if (c.x > 0 && ShiftAt(c.x - 1, c.y + i) + 1 < c.shift) return false;
        if (c.x + s < across && ShiftAt(c.x + s, c.y + i) + 1 < c.shift) return false;
    }
    return true;
}

void Builder::Triangles(Cell c, std::vector<std::array<Point, 3>>& out) const {
    out.clear();
    const int x0 = c.x, y0 = c.y, x1 = x0 + c.size(), y1 = y0 + c.size();
    const Point a{x0, y0}, b{x1, y0}, d{x1, y1}, e{x0, y1};
    const int sides = FinerSides(c);
    if (sides == 0) {
        // Two triangles, split along the diagonal that passes nearer the colour between them
        // (the first triangle's first and last points).
        float falling = 0, rising = 0;
        for (std::size_t ch = 0; ch < 4; ++ch) {
            const float mean =
                (Filtered(a, ch) + Filtered(b, ch) + Filtered(d, ch) + Filtered(e, ch)) / 4;
            falling += std::fabs(static_cast<float>(Corner(a, ch) + Corner(d, ch)) / 2 - mean);
            rising += std::fabs(static_cast<float>(Corner(b, ch) + Corner(e, ch)) / 2 - mean);
        }
        if (falling <= rising)
            out.insert(out.end(), {{a, b, d}, {a, d, e}});
        else
            out.insert(out.end(), {{b, d, e}, {b, e, a}});
        return;
    }
    // A fan about the centre through every point round the sides.
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    Point ring[8];
    int n = 0;
    ring[n++] = a;
    if (sides & 1) ring[n++] = {mx, y0};
    ring[n++] = b;
    if (sides & 2) ring[n++] = {x1, my};
    ring[n++] = d;
    if (sides & 4) ring[n++] = {mx, y1};
    ring[n++] = e;
    if (sides & 8) ring[n++] = {x0, my};
    for (int i = 0; i < n; ++i)
        out.push_back({Point{mx, my}, ring[i], ring[(i + 1) % n]});
}

bool Builder::Clear(Cell c) const {
    for (int y = c.y; y <= c.y + c.size(); ++y)
        for (int x = c.x; x <= c.x + c.size(); ++x)
            if (Filtered({x, y}, 3) > tolerance) return false;
    return true;
}

bool Builder::Close(Cell c) {
    Triangles(c, scratch);
    if (c.shift == 0) {
        // Within one bilinear patch the two triangles miss it most at its centre, where the
        // patch is the mean of its corners and they the mean of their shared side's ends.
        const Point a{c.x, c.y}, b{c.x + 1, c.y}, d{c.x + 1, c.y + 1}, e{c.x, c.y + 1};
        const Point p = scratch[0][0], q = scratch[0][2];
        for (std::size_t ch = 0; ch < 4; ++ch) {
            const float mean =
                (Filtered(a, ch) + Filtered(b, ch) + Filtered(d, ch) + Filtered(e, ch)) / 4;
            const float got = static_cast<float>(Corner(p, ch) + Corner(q, ch)) / 2;
            if (std::fabs(got - mean) > tolerance) return false;
        }
        return true;
    }
    for (const auto& t : scratch) {
        const int ax = t[0].x, ay = t[0].y, bx = t[1].x, by = t[1].y, cx = t[2].x, cy = t[2].y;
        const int area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        for (int y = std::min({ay, by, cy}); y <= std::max({ay, by, cy}); ++y)
            for (int x = std::min({ax, bx, cx}); x <= std::max({ax, bx, cx}); ++x) {
                // Barycentric weights of (x, y), on whole half-texel numbers.
                const int wa = (bx - x) * (cy - y) - (by - y) * (cx - x);
                const int wb = (cx - x) * (ay - y) - (cy - y) * (ax - x);
                const int wc = area - wa - wb;
                const bool inside =
                    area > 0 ? wa >= 0 && wb >= 0 && wc >= 0 : wa <= 0 && wb <= 0 && wc <= 0;
                if (!inside) continue;
                const float fa = static_cast<float>(wa) / static_cast<float>(area);
                const float fb = static_cast<float>(wb) / static_cast<float>(area);
                const float fc = 1 - fa - fb;
                for (std::size_t ch = 0; ch < 4; ++ch) {
                    const float got = fa * static_cast<float>(Corner(t[0], ch)) +
                                      fb * static_cast<float>(Corner(t[1], ch)) +
                                      fc * static_cast<float>(Corner(t[2], ch));
                    if (std::fabs(got - Filtered({x, y}, ch)) > tolerance) return false;
                }
            }
    }
    return true;
}

void Builder::Split(Cell c) {
    for (int y = c.y; y < c.y + c.size(); ++y)
        for (int x = c.x; x < c.x + c.size(); ++x) {
            shiftAt[CellIndex(x, y)] = static_cast<std::uint8_t>(c.shift - 1);
            settled[CellIndex(x, y)] = Unsettled;
        }
}

PictureMesh Builder::Build(int maxTriangles) {
    std::vector<Cell> splits;
    std::vector<char> clear(shiftAt.size(), -1);
    do {
        splits.clear();
        int drawn = 0;
        bool tooSharp = false;
        ForEachCell([&](Cell c) {
            const std::size_t at = CellIndex(c.x, c.y);
            if (clear[at] < 0) clear[at] = Clear(c) ? 1 : 0;
            drawn += clear[at] ? 0 : 1;
            if (c.shift > 0 && !Balanced(c)) return splits.push_back(c);
            const int sides = FinerSides(c);
            if (clear[at] || settled[at] == sides) return;
            if (!Close(c)) {
                if (c.shift > 0) return splits.push_back(c);
                tooSharp = true;
            }
            settled[at] = sides;
        });
        if (tooSharp) return {};
        for (const Cell& c : splits) {
            Split(c);
            const int half = c.size() / 2;
            for (int y = c.y; y < c.y + c.size(); y += half)
                for (int x = c.x; x < c.x + c.size(); x += half)
                    clear[CellIndex(x, y)] = -1;
        }
        if (2 * (drawn + 3 * static_cast<int>(splits.size())) > maxTriangles) return {};
    } while (!splits.empty());

    PictureMesh mesh;
    std::vector<int> vertexAt(fourfold.size(), -1);
    const auto vertex = [&](Point p) {
        int& index = vertexAt[PointIndex(p)];
        if (index < 0) {
            index = static_cast<int>(mesh.vertices.size());
            PictureMesh::Vertex v{{static_cast<float>(p.x) / static_cast<float>(across),
                                   static_cast<float>(p.y) / static_cast<float>(down)},
                                  {}};
            for (std::size_t c = 0; c < 4; ++c)
                v.rgba[c] = static_cast<std::uint8_t>(Corner(p, c));
            mesh.vertices.push_back(v);
        }
        return index;
    };
    ForEachCell([&](Cell c) {
        if (clear[CellIndex(c.x, c.y)]) return;
        Triangles(c, scratch);
        for (const auto& t : scratch)
            for (const Point& p : t)
                mesh.indices.push_back(vertex(p));
    });
    if (mesh.triangles() > maxTriangles) return {};
    return mesh;
}
} // namespace

PictureMesh MeshOfPicture(const std::uint8_t* rgba, int width, int height, int stride,
                          float tolerance, int maxTriangles) {
    constexpr int RootTexels = (1 << RootShift) / 2;
    if (width <= 0 || height <= 0 || width % RootTexels != 0 || height % RootTexels != 0) return {};
    return Builder(rgba, width, height, stride, tolerance).Build(maxTriangles);
}
