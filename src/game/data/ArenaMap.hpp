#pragma once
#include "engine/core/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

// An arena drawn as text, one character per square cell seen from above; the first row is
// the far (+z) side. '#' wall, 'c' crate (low cover), 'C' pillar (tall cover), 'E' enemy
// spawner, 'P' player start, anything else open floor.
struct ArenaMap {
    std::vector<std::string_view> rows;
    float cell = 2.0f; // metres

    struct Block {
        Vector3 center; // of the box, standing on y = 0
        Vector3 size;
    };
    // What the text describes, in world units around the origin.
    struct Layout {
        Vector3 floorSize;
        std::vector<Block> walls; // runs of '#' along a row merged into one block
        std::vector<Block> crates;
        std::vector<Block> pillars;
        std::vector<Vector3> enemySpawns;
        std::vector<Vector3> playerSpawns;
    };

    static constexpr float WallHeight = 3.0f;
    static constexpr float CrateHeight = 1.1f;
    static constexpr float PillarHeight = 2.6f;

    int Columns() const;
    // Rows of unequal length: the text cannot be laid out.
    bool IsRectangular() const;
    Layout Lay() const;
};
