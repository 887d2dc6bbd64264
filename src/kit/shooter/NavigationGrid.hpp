#pragma once
// Where a walker (the player, an enemy) can go in an arena, as a grid of half-metre squares
// seen from above, and the way around walls and cover from one point to another.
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
    // A search looks at no more squares than this (a 50 x 50 m arena has 10,000): a goal it
    // cannot reach costs a bounded time, and the walker heads for the nearest square found.
    static constexpr int MaxSearchSquares = 6000;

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

    // The corners of a shortest way from `from` to `to` (ending at `to`, or beside it when it
    // lies under an obstacle), each seen in a straight line from the one before; empty when
    // no way leads there. With `searched` given it tells how many squares the search took.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int* searched = nullptr) const;
    // Whether a walker can go from one point to the other in a straight line.
    bool IsClearLine(Vector3 from, Vector3 to) const { return ClearLine(from, to); }
    // Open squares (clear of every obstacle) within `radius` of `around`, at its height.
    std::vector<Vector3> OpenPointsNear(Vector3 around, float radius) const;
    // Squares a walker may stand on right beside an obstacle, within `radius` of `around`.
    std::vector<Vector3> SpotsBesideCover(Vector3 around, float radius) const;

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
    std::vector<Vector3> SquaresNear(Vector3 around, float radius, Square kind) const;
    // The cell itself, or the nearest one not under an obstacle.
    std::optional<Cell> NearestUnblocked(Cell cell) const;
    // Cells from start to goal, both included; empty when there is no way. A search that runs
    // out of squares ends at the one it reached nearest the goal.
    std::vector<Cell> ShortestPath(Cell start, Cell goal, int* searched = nullptr) const;

    float minX = 0, minZ = 0;
    int columns = 0, rows = 0;
    std::vector<Square> squares;
    // Searches that found no way, by their squares: the squares never change, so neither
    // does the answer, and a walker that asks again every frame is told at once.
    struct NoWay {
        Cell start, goal;
        int searched = 0;
    };
    static constexpr std::size_t MostNoWaysKept = 64;
    mutable std::vector<NoWay> noWays;
};
