/*
 * Reduces each row to its clear run about the centre column, then tries the pairs of top and
 * bottom edges that enclose the centre row and keeps the largest clear rectangle. The columns open
 * to a rectangle are the intersection of its rows' runs, so the search works on intervals and
 * reads no pixel twice.
 */
#include "app/render/ClearMiddle.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The clear run of `row` about column `centre`, as [left, right); empty where it has colour.
std::pair<int, int> ClearRun(const std::uint8_t* row, int width, int centre) {
    auto clear = [&](int x) { return row[static_cast<std::size_t>(x) * 4 + 3] == 0; };
    // An empty run at the centre makes every intersection with it empty, which is how a coloured
    // texel stops a rectangle from growing past its row.
    if (!clear(centre)) return {centre, centre};
    int left = centre, right = centre + 1;
    while (left > 0 && clear(left - 1))
        --left;
    while (right < width && clear(right))
        ++right;
    return {left, right};
}
} // namespace

Rect ClearMiddle(const std::uint8_t* rgba, int width, int height, int stride) {
    if (width <= 2 || height <= 2) return {};
    const int cx = width / 2, cy = height / 2;
    std::vector<std::pair<int, int>> runs;
    runs.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        runs.push_back(ClearRun(
            rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), width, cx));
    // below[b]: the columns clear in every row from the centre row down to b - 1.
    std::vector<std::pair<int, int>> below(static_cast<std::size_t>(height) + 1);
    std::pair<int, int> span{0, width};
    // With height 8 the centre row is 4: below[5] covers row 4 alone and below[8] covers rows 4 to
    // 7. Entries up to the centre row are never read.
    for (int b = cy + 1; b <= height; ++b) {
        const auto [l, r] = runs[static_cast<std::size_t>(b - 1)];
        span = {std::max(span.first, l), std::min(span.second, r)};
        below[static_cast<std::size_t>(b)] = span;
    }
    int best = 0;
    Rect texels;
    span = {0, width};
    for (int top = cy; top >= 0 && span.second > span.first; --top) {
        const auto [l, r] = runs[static_cast<std::size_t>(top)];
        span = {std::max(span.first, l), std::min(span.second, r)};
        for (int bottom = cy + 1; bottom <= height; ++bottom) {
            const auto [bl, br] = below[static_cast<std::size_t>(bottom)];
            const int left = std::max(span.first, bl), right = std::min(span.second, br);
            // The spans in below only narrow as bottom grows, so no lower edge can fit either.
            if (right <= left) break;
            const int area = (right - left) * (bottom - top);
            if (area > best) {
                best = area;
                texels = {static_cast<float>(left), static_cast<float>(top),
                          static_cast<float>(right - left), static_cast<float>(bottom - top)};
            }
        }
    }
    // A texel in from every side: bilinear filtering there reads only clear texels.
    if (texels.width <= 2 || texels.height <= 2) return {};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A clear span from texel 2, 4 wide, in a picture 8 wide gives x = 3/8 and width = 2/8.
    return {(texels.x + 1) / w, (texels.y + 1) / h, (texels.width - 2) / w,
            (texels.height - 2) / h};
}
