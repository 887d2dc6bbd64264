#pragma once
// Where a player can walk in an arena, as a grid of half-metre squares seen from above, and
// the way around walls and cover from one point to another.
#include "engine/core/Math.hpp"
#include "engine/physics/Bounds.hpp"

#include <optional>
#include <vector>

class NavigationGrid {
  public:
    static constexpr float CellSize = 0.5f;
    // Obstacles no higher than this are stepped over...
    static constexpr float StepHeight = 0.35f;
    // ...and those starting above this pass overhead.
    static constexpr float HeadHeight = 1.8f;

    NavigationGrid() = default;
    // `area` is walked on at the height of its top. Each obstacle blocks the squares under it
    // and crowds those within `clearance` of it (half the walker's width): a walker may
    // stand there, but a way leads through them only to get out or to reach its goal.
    NavigationGrid(const Bounds& area, const std::vector<Bounds>& obstacles, float clearance);

    // The solid boxes of the loaded scenes that do not move: the largest is the floor.
    static NavigationGrid FromScene(float clearance);

    bool IsEmpty() const { return columns == 0 || rows == 0; }
    // Under an obstacle, or outside the area.
    bool IsBlocked(Vector3 point) const;

    // The point to head for next on a shortest way from `from` to `to`: `to` itself when the
    // straight line is clear, nothing when no way leads there. A `to` under an obstacle
    // stands for the nearest square beside it.
    std::optional<Vector3> NextWaypoint(Vector3 from, Vector3 to) const;

  private:
    enum class Square : unsigned char { Open, Crowded, Blocked };
    struct Cell {
        int column = 0, row = 0;
        bool operator==(const Cell&) const = default;
    };
    std::optional<Cell> CellAt(Vector3 point) const;
    Vector3 CentreOf(Cell cell, float y) const;
    Square At(Cell cell) const { return squares[Index(cell)]; }
    std::size_t Index(Cell cell) const {
        return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(cell.column);
    }
    // The straight line between the points crosses open squares only, apart from crowded
    // ones it starts or ends in.
    bool ClearLine(Vector3 from, Vector3 to) const;
    // The cell itself, or the nearest one not under an obstacle.
    std::optional<Cell> NearestUnblocked(Cell cell) const;
    // Cells from start to goal, both included; empty when there is no way.
    std::vector<Cell> ShortestPath(Cell start, Cell goal) const;

    float minX = 0, minZ = 0;
    int columns = 0, rows = 0;
    std::vector<Square> squares;
};
