/*
 * Turns a text map into block positions and spawn points. Lay walks the rows from the far side to
 * the near one and reads each from left to right, with the middle of the grid at the world origin.
 * The width comes from the first row alone, so IsRectangular should hold before Lay is called.
 */
#include "game/data/ArenaMap.hpp"

#include <algorithm>

int ArenaMap::Columns() const {
    return rows.empty() ? 0 : static_cast<int>(rows.front().size());
}

bool ArenaMap::IsRectangular() const {
    // A map without rows passes too, as there is nothing to compare.
    return std::all_of(rows.begin(), rows.end(), [this](std::string_view row) {
        return static_cast<int>(row.size()) == Columns();
    });
}

ArenaMap::Layout ArenaMap::Lay() const {
    Layout layout;
    const int columns = Columns();
    const int depth = static_cast<int>(rows.size());
    layout.floorSize = {columns * cell, 0.2f, depth * cell};
    // Cell (column, row) centred on the ground.
    auto at = [&](float column, int row) {
        // With 12 columns, 12 rows and cells of 2, the top left cell comes out at x = (0 - 6 +
        // 0.5) * 2 = -11 and z = (6 - 0 - 0.5) * 2 = 11.
        return Vector3{(column - columns / 2.0f + 0.5f) * cell, 0,
                       (depth / 2.0f - static_cast<float>(row) - 0.5f) * cell};
    };
    auto standing = [](Vector3 ground, Vector3 size) {
        return Block{{ground.x, size.y / 2, ground.z}, size};
    };
    for (int r = 0; r < depth; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            switch (row[static_cast<std::size_t>(c)]) {
            case '#': {
                int end = c;
                while (end + 1 < static_cast<int>(row.size()) &&
                       row[static_cast<std::size_t>(end + 1)] == '#')
                    ++end;
                const float length = static_cast<float>(end - c + 1);
                // A run over columns 3 to 6 is 4 cells long and centred on column 4.5, which is
                // why at takes a fractional column.
                layout.walls.push_back(
                    standing(at((c + end) / 2.0f, r), {length * cell, WallHeight, cell}));
                // The loop's own step then moves past the run; without this its remaining cells
                // would start further, shorter walls.
                c = end;
                break;
            }
            case 'c':
                layout.crates.push_back(standing(at(static_cast<float>(c), r),
                                                 {cell * 0.8f, CrateHeight, cell * 0.8f}));
                break;
            case 'C':
                layout.pillars.push_back(standing(at(static_cast<float>(c), r),
                                                  {cell * 0.9f, PillarHeight, cell * 0.9f}));
                break;
            case 'E':
                layout.enemySpawns.push_back(at(static_cast<float>(c), r));
                break;
            case 'P':
                layout.playerSpawns.push_back(at(static_cast<float>(c), r));
                break;
            default:
                break;
            }
        }
    }
    return layout;
}
