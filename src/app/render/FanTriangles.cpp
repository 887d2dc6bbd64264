/*
 * Emits six indices per triangle: first 4, count 4 gives 4,4,4,4,5,6 and 4,4,4,4,6,7.
 */
#include "app/render/FanTriangles.hpp"

void AppendFanTriangles(int first, int count, std::vector<int>& indices) {
    for (int i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {first, first, first, first, first + i, first + i + 1});
}
