/*
 * Checks that polygons become triangle fans in which neighbours in the index list never share
 * exactly two corners. The list is cut into threes; triangles that repeat a corner are dropped to
 * compare the drawn fan, but kept when neighbours are compared.
 */
#include "app/render/FanTriangles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {
using Triangle = std::array<int, 3>;

std::vector<Triangle> Triangles(const std::vector<int>& indices) {
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

// A repeated corner leaves no area, so nothing is drawn.
bool Empty(const Triangle& t) {
    return t[0] == t[1] || t[1] == t[2] || t[0] == t[2];
}

// The set counts a repeated corner once: {4, 4, 5} against {4, 5, 6} gives 2.
int SharedCorners(const Triangle& a, const Triangle& b) {
    std::set<int> common;
    for (int i : a)
        if (std::find(b.begin(), b.end(), i) != b.end()) common.insert(i);
    return static_cast<int>(common.size());
}

TEST(FanTrianglesTest, PolygonsAreFannedWithNoTwoDrawnTrianglesInARow) {
    struct Case {
        int first, count;
    };
    const Case cases[] = {{0, 3}, {4, 4}, {10, 5}, {0, 10}};
    for (const Case& c : cases) {
        // A quad before it: its last triangle and the polygon's first must not pair up either.
        std::vector<int> indices;
        // Adding 100 keeps the quad's indices clear of the polygon's.
        AppendFanTriangles(c.first + 100, 4, indices);
        AppendFanTriangles(c.first, c.count, indices);
        std::vector<Triangle> all = Triangles(indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        std::vector<Triangle> drawn;
        for (const Triangle& t : all)
            if (!Empty(t)) drawn.push_back(t);
        // Two for the quad, count - 2 for the polygon.
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.count)) << c.count;
        // The quad takes drawn[0] and drawn[1]. For {4, 4} the polygon follows with {4, 5, 6} and
        // {4, 6, 7}.
        for (int i = 1; i + 1 < c.count; ++i)
            EXPECT_EQ(drawn[i + 1], (Triangle{c.first, c.first + i, c.first + i + 1}));
        for (std::size_t i = 1; i < all.size(); ++i)
            EXPECT_NE(SharedCorners(all[i - 1], all[i]), 2) << c.count << " at " << i;
    }
}
} // namespace
