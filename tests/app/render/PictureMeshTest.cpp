/*
 * Compares the triangle mesh built for a picture with the picture's own texels read through a
 * linear filter. Picture makes RGBA texels from a formula, MeshOfPicture turns them into
 * triangles, and at each sample point HitAt blends the corner colours of the triangle found there
 * while Filtered works out the colour expected. Coverage and colour are judged from those samples,
 * seams separately by counting how many triangles use each pair of vertex indices. A second test
 * covers the inputs for which the mesh must come back empty.
 */
#include "app/render/PictureMesh.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
// The sides must be whole cells of the mesh, or MeshOfPicture returns nothing. A width of 64 also
// keeps the ramps of x * 4 within a byte: the last column gives 252.
constexpr int W = 64, H = 32;

// A W x H picture whose texel (x, y) is `texel`.
std::vector<std::uint8_t> Picture(const std::function<std::array<int, 4>(int, int)>& texel) {
    // Rows are packed without padding, so the stride passed to MeshOfPicture is W * 4 = 256 bytes.
    std::vector<std::uint8_t> rgba(W * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // A channel must lie in 0..255, since the cast to a byte below would wrap anything
            // else.
            const auto t = texel(x, y);
            for (int c = 0; c < 4; ++c)
                rgba[static_cast<std::size_t>((y * W + x) * 4 + c)] =
                    static_cast<std::uint8_t>(t[static_cast<std::size_t>(c)]);
        }
    return rgba;
}

// The picture as a linear filter with clamped edges reads it at (u, v).
float Filtered(const std::vector<std::uint8_t>& rgba, float u, float v, int channel) {
    // Texel centres lie at half steps, hence the 0.5. At u = 0.5, fx is 31.5, so texels 31 and 32
    // count half each. At u = 0, fx is -0.5 and floor gives -1, which clamps to texel 0; a plain
    // cast would give 0 and a negative weight.
    const float fx = u * W - 0.5f, fy = v * H - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, W - 1);
        y = std::clamp(y, 0, H - 1);
        return static_cast<float>(rgba[static_cast<std::size_t>((y * W + x) * 4 + channel)]);
    };
    return (at(x0, y0) * (1 - ax) + at(x0 + 1, y0) * ax) * (1 - ay) +
           (at(x0, y0 + 1) * (1 - ax) + at(x0 + 1, y0 + 1) * ax) * ay;
}

// The triangles of the mesh that hold (u, v), and the colour the first of them gives it.
struct Hit {
    int triangles = 0;
    float rgba[4] = {};
};
// Tries the triangles one by one and weighs the corners by the areas opposite them. For corners
// (0,0), (1,0), (0,1) and the point (0.25, 0.25) the weights are 0.5, 0.25 and 0.25.
Hit HitAt(const PictureMesh& mesh, float u, float v) {
    Hit hit;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const PictureMesh::Vertex* p[3];
        for (std::size_t k = 0; k < 3; ++k)
            p[k] = &mesh.vertices[static_cast<std::size_t>(mesh.indices[i + k])];
        const auto cross = [](Vector2 a, Vector2 b, Vector2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        const Vector2 q{u, v};
        // The area is signed. Dividing by it makes the weights of an inside point positive
        // whichever way the triangle is wound.
        const float area = cross(p[0]->uv, p[1]->uv, p[2]->uv);
        const float w0 = cross(q, p[1]->uv, p[2]->uv) / area;
        const float w1 = cross(p[0]->uv, q, p[2]->uv) / area;
        const float w2 = 1 - w0 - w1;
        // A point exactly on a shared side has a zero weight in both triangles and counts as
        // inside each, so callers must sample off the sides.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // The search goes on after the first hit so that overlapping triangles show up in the
        // count.
        if (hit.triangles++ == 0)
            for (std::size_t c = 0; c < 4; ++c)
                hit.rgba[c] = w0 * p[0]->rgba[c] + w1 * p[1]->rgba[c] + w2 * p[2]->rgba[c];
    }
    return hit;
}

// Points spread over the picture off every line a mesh point can lie on.
template <class Visit> void ForSamples(Visit visit) {
    // With these counts and offsets no sample falls on a texel's border or centre line: 64 * (i +
    // 0.37) / 89 is never a whole or half number, nor is 32 * (j + 0.61) / 53.
    for (int j = 0; j < 53; ++j)
        for (int i = 0; i < 89; ++i)
            visit((static_cast<float>(i) + 0.37f) / 89, (static_cast<float>(j) + 0.61f) / 53);
}

struct SmoothCase {
    const char* what;
    // A plain function pointer, so the formulas below may not capture anything.
    std::array<int, 4> (*texel)(int x, int y);
};

// Smooth pictures come out as their filtered texels to a few 255ths, every point inside the
// picture under exactly one triangle unless the picture is clear there, and every side of a
// triangle either on the picture's edge or shared whole with one other: no seam to leak at.
TEST(PictureMesh, FollowsASmoothPictureWithTrianglesThatMeetAtTheirCorners) {
    const SmoothCase cases[] = {
        {"a gradient across",
         [](int x, int) {
             return std::array<int, 4>{255, 255, 255, x * 4};
         }},
        {"a soft ring, clear in the middle",
         [](int x, int y) {
             const float dx = (static_cast<float>(x) + 0.5f - W / 2.0f) / (W / 2.0f);
             const float dy = (static_cast<float>(y) + 0.5f - H / 2.0f) / (H / 2.0f);
             const float r = std::sqrt(dx * dx + dy * dy);
             // Clear up to r = 0.3 and opaque from about r = 1.01, with a smooth step between that
             // has no kink at either end. At r = 0.65, t is 0.49 and the alpha 123.
             const float t = std::clamp((r - 0.3f) * 1.4f, 0.0f, 1.0f);
             const int a = static_cast<int>(t * t * (3 - 2 * t) * 255);
             return std::array<int, 4>{200, 30, 10, a};
         }},
        {"a colour wave",
         [](int x, int y) {
             // The wave stays within 27..227, so its complement fits a byte too. The picture is
             // opaque throughout, so here no sample may be left uncovered.
             const int wave =
                 static_cast<int>(127 + 100 * std::sin(static_cast<float>(x + 2 * y) * 0.07f));
             return std::array<int, 4>{wave, 255 - wave, 128, 255};
         }},
    };
    int fine = 0, coarse = 0;
    for (const SmoothCase& c : cases)
        for (float tolerance : {4.0f, 16.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", within " + std::to_string(tolerance));
            const std::vector<std::uint8_t> rgba = Picture(c.texel);
            // The limit of 100000 triangles is far above two for every texel (4096), so here only
            // the tolerance decides the mesh.
            const PictureMesh mesh = MeshOfPicture(rgba.data(), W, H, W * 4, tolerance, 100000);
            ASSERT_GT(mesh.triangles(), 0);
            EXPECT_LT(mesh.triangles(), W * H * 2) << "smooth parts take larger cells";
            (tolerance > 4 ? coarse : fine) += mesh.triangles();
            float worst = 0;
            int uncovered = 0, twice = 0;
            ForSamples([&](float u, float v) {
                const Hit hit = HitAt(mesh, u, v);
                twice += hit.triangles > 1;
                // A gap is allowed only where the filtered alpha is nearly zero. The return skips
                // the colour check, as a miss leaves the hit's colour at zero.
                if (hit.triangles == 0) {
                    uncovered += Filtered(rgba, u, v, 3) > tolerance + 1;
                    return;
                }
                for (int ch = 0; ch < 4; ++ch)
                    worst = std::max(worst, std::fabs(hit.rgba[ch] - Filtered(rgba, u, v, ch)));
            });
            EXPECT_LE(worst, tolerance + 1);
            EXPECT_EQ(uncovered, 0) << "only clear parts are left out";
            EXPECT_EQ(twice, 0);
            std::map<std::pair<int, int>, int> sides;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
                for (std::size_t k = 0; k < 3; ++k) {
                    // Sorting the two indices lets neighbours that run along a side in opposite
                    // directions count as one: triangles 0,1,2 and 2,1,3 both add to {1, 2}. It
                    // also means that neighbours must share vertices by index, not merely by
                    // position.
                    const int a = mesh.indices[i + k], b = mesh.indices[i + (k + 1) % 3];
                    ++sides[{std::min(a, b), std::max(a, b)}];
                }
            int loose = 0;
            for (const auto& [side, count] : sides) {
                const Vector2 a = mesh.vertices[static_cast<std::size_t>(side.first)].uv;
                const Vector2 b = mesh.vertices[static_cast<std::size_t>(side.second)].uv;
                const bool onEdge = (a.x == b.x && (a.x == 0 || a.x == 1)) ||
                                    (a.y == b.y && (a.y == 0 || a.y == 1));
                const Vector2 mid = (a + b) * 0.5f;
                const bool besideClear = Filtered(rgba, mid.x, mid.y, 3) <= tolerance + 1;
                // Where a large cell meets two smaller ones without sharing their middle corner,
                // the long side and both short ones are each counted once and so are loose. A
                // single count is fine on the picture's edge or beside a part left out as clear.
                loose += count > 2 || (count == 1 && !onEdge && !besideClear);
            }
            EXPECT_EQ(loose, 0) << "a side met by no other triangle, or by two";
        }
    EXPECT_LT(coarse, fine) << "a looser tolerance takes fewer triangles";
}

// A picture the mesh cannot follow cheaply is left to its texels.
TEST(PictureMesh, IsEmptyForASharpOrBusyPictureOrOneOfOddSides) {
    const std::vector<std::uint8_t> checks = Picture([](int x, int y) {
        return std::array<int, 4>{255, 255, 255, (x + y) % 2 * 255};
    });
    const std::vector<std::uint8_t> ramp = Picture([](int x, int) {
        return std::array<int, 4>{255, 255, 255, x * 4};
    });
    EXPECT_EQ(MeshOfPicture(checks.data(), W, H, W * 4, 4, 100000).triangles(), 0)
        << "single texels too sharp to follow";
    EXPECT_EQ(MeshOfPicture(ramp.data(), W, H, W * 4, 4, 1).triangles(), 0)
        << "more triangles than allowed";
    // The stride stays that of the full picture, so only the width of 60 differs from the call
    // below that succeeds.
    EXPECT_EQ(MeshOfPicture(ramp.data(), W - 4, H, W * 4, 4, 100000).triangles(), 0)
        << "sides that are not whole cells";
    // The same ramp with full sides and a generous limit does give a mesh, which shows that the
    // two refusals above come from the limit and the width.
    EXPECT_GT(MeshOfPicture(ramp.data(), W, H, W * 4, 4, 100000).triangles(), 0);
}
} // namespace
