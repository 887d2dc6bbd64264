/*
 * Lays a flat grid of squares over the floor and finds walking routes on it. The constructor marks
 * the squares from the obstacles' boxes, and the queries read those marks. NextWaypoint and
 * FindPath take the same course: move a blocked goal to a free square, try a straight line with
 * ClearLine, and run ShortestPath when that fails. NextWaypoint gives just the next point to walk
 * to, FindPath the whole chain of corners. SquaresNear gathers the candidates for open points and
 * for spots beside cover.
 */
#include "kit/shooter/NavigationGrid.hpp"

#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace {
constexpr float Diagonal = 1.41421356f;
constexpr float CrowdedCost = 4.0f;

float FloorArea(const Bounds& b) {
    return b.size().x * b.size().z;
}
} // namespace

NavigationGrid::NavigationGrid(const Bounds& area, const std::vector<Bounds>& obstacles,
                               float clearance)
    : minX(area.min().x), minZ(area.min().z),
      columns(std::max(0, Mathf::CeilToInt(area.size().x / CellSize))),
      rows(std::max(0, Mathf::CeilToInt(area.size().z / CellSize))),
      squares(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Square::Open) {
    const float ground = area.max().y;
    // A square takes the mark of every box, widened by `margin`, that holds its centre.
    auto mark = [this](const Bounds& box, float margin, Square square) {
        const float x0 = box.min().x - margin, x1 = box.max().x + margin;
        const float z0 = box.min().z - margin, z1 = box.max().z + margin;
        // The half shifts from square edges to centres. A box from 1.2 to 3.6 squares gives
        // columns 1 to 3, whose centres 1.5, 2.5 and 3.5 it holds; one from 1.6 to 2.4 gives 2 to
        // 1, an empty loop, and marks nothing. The clamps cut off what lies outside the grid.
        const int c0 = std::max(0, Mathf::CeilToInt((x0 - minX) / CellSize - 0.5f));
        const int c1 = std::min(columns - 1, Mathf::FloorToInt((x1 - minX) / CellSize - 0.5f));
        const int r0 = std::max(0, Mathf::CeilToInt((z0 - minZ) / CellSize - 0.5f));
        const int r1 = std::min(rows - 1, Mathf::FloorToInt((z1 - minZ) / CellSize - 0.5f));
        // The max relies on Square's values rising from Open through Crowded to Blocked, so the
        // margin of one box can't soften a square that another box blocks.
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                squares[Index({c, r})] = std::max(squares[Index({c, r})], square);
    };
    for (const Bounds& box : obstacles) {
        // A box low enough to step onto, or high enough to walk under, leaves no mark.
        if (box.max().y <= ground + StepHeight || box.min().y >= ground + HeadHeight) continue;
        mark(box, clearance, Square::Crowded);
        mark(box, 0, Square::Blocked);
    }
}

NavigationGrid NavigationGrid::FromScene(float clearance) {
    std::vector<Bounds> boxes;
    for (const Collider* collider : Collider::All())
        if (collider->isActiveAndEnabled() && !collider->isTrigger &&
            !collider->attachedRigidbody())
            boxes.push_back(collider->bounds());
    if (boxes.empty()) return {};
    // The collider with the largest footprint is taken for the floor and sets the grid's extent
    // and ground height; the others become obstacles. A roof wider than the ground would be picked
    // instead.
    auto floor = std::max_element(boxes.begin(), boxes.end(), [](const Bounds& a, const Bounds& b) {
        return FloorArea(a) < FloorArea(b);
    });
    // A copy, because the erase below invalidates the iterator.
    const Bounds area = *floor;
    boxes.erase(floor);
    return NavigationGrid(area, boxes, clearance);
}

std::optional<NavigationGrid::Cell> NavigationGrid::CellAt(Vector3 point) const {
    // Rounding down, not towards zero, puts a point just outside the low edge in column -1, so it
    // is rejected instead of landing in column 0.
    const int c = Mathf::FloorToInt((point.x - minX) / CellSize);
    const int r = Mathf::FloorToInt((point.z - minZ) / CellSize);
    if (c < 0 || r < 0 || c >= columns || r >= rows) return std::nullopt;
    return Cell{c, r};
}

Vector3 NavigationGrid::CentreOf(Cell cell, float y) const {
    return {minX + (static_cast<float>(cell.column) + 0.5f) * CellSize, y,
            minZ + (static_cast<float>(cell.row) + 0.5f) * CellSize};
}

bool NavigationGrid::IsBlocked(Vector3 point) const {
    const auto cell = CellAt(point);
    return !cell || At(*cell) == Square::Blocked;
}

bool NavigationGrid::ClearLine(Vector3 from, Vector3 to) const {
    from.y = to.y = 0;
    const float length = Vector3::Distance(from, to);
    // Samples lie at most a quarter of a square apart. At least one step is taken, so that equal
    // ends don't divide by zero.
    const int samples = std::max(1, Mathf::CeilToInt(length / (CellSize * 0.25f)));
    std::vector<Square> along;
    for (int i = 0; i <= samples; ++i) {
        const auto cell = CellAt(Vector3::Lerp(from, to, static_cast<float>(i) / samples));
        if (!cell || At(*cell) == Square::Blocked) return false;
        along.push_back(At(*cell));
    }
    // Crowded squares are fine just at either end, where the walker stands or is bound for;
    // a line that runs on along cover is not clear.
    auto open = [](Square s) { return s == Square::Open; };
    const auto first = std::find_if(along.begin(), along.end(), open);
    const auto last = std::find_if(along.rbegin(), along.rend(), open).base();
    // No open square at all: a short hop within the crowded ring still passes, up to two squares
    // long.
    if (first == along.end()) return length <= CellSize * 2;
    const float sample = length / static_cast<float>(samples);
    // The crowded stretch at an end is its sample count times the spacing. With quarter-square
    // spacing, five crowded samples make 1.25 squares and pass, seven make 1.75 and fail.
    const float leading = static_cast<float>(first - along.begin()) * sample;
    const float trailing = static_cast<float>(along.end() - last) * sample;
    return leading <= CellSize * 1.5f && trailing <= CellSize * 1.5f &&
           std::all_of(first, last, open);
}

std::vector<NavigationGrid::Cell> NavigationGrid::ShortestPath(Cell start, Cell goal,
                                                               int* searched) const {
    // A pair already found to have no way is answered without searching, reporting the squares the
    // first search took. This holds while the marks stay as they were, so code that changes
    // squares must also empty noWays.
    for (const NoWay& known : noWays)
        if (known.start == start && known.goal == goal) {
            if (searched) *searched = known.searched;
            return {};
        }
    const std::size_t count = squares.size();
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    // The value count stands for no previous square; the start keeps it, which ends the walk back
    // below.
    std::vector<std::size_t> previous(count, count);
    auto estimate = [&](Cell c) {
        const float dx = static_cast<float>(std::abs(c.column - goal.column));
        const float dz = static_cast<float>(std::abs(c.row - goal.row));
        // The cost over open ground with diagonals: 5 across and 2 down gives 5 + 0.41 * 2, about
        // 5.83. No step costs less than this assumes, so the estimate never exceeds the real cost.
        return std::max(dx, dz) + (Diagonal - 1) * std::min(dx, dz);
    };
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[Index(start)] = 0;
    open.push({estimate(start), Index(start)});
    auto cellOf = [this](std::size_t i) {
        return Cell{static_cast<int>(i % static_cast<std::size_t>(columns)),
                    static_cast<int>(i / static_cast<std::size_t>(columns))};
    };
    auto inside = [&](Cell c) {
        return c.column >= 0 && c.row >= 0 && c.column < columns && c.row < rows;
    };
    // Into a crowded square only from another one (getting out) or to reach the goal.
    auto walkable = [&](Cell from, Cell c) {
        if (!inside(c)) return false;
        // The goal is let in whatever its mark, so callers first move it off blocked squares with
        // NearestUnblocked.
        if (c == goal) return true;
        const Square s = At(c);
        return s == Square::Open || (s == Square::Crowded && At(from) != Square::Open);
    };
    int expanded = 0;
    std::size_t nearest = Index(start);
    float nearestLeft = estimate(start);
    Cell end = goal;
    while (!open.empty()) {
        const auto [ignored, index] = open.top();
        open.pop();
        const Cell here = cellOf(index);
        if (here == goal) break;
        // Over the limit, the path ends at the expanded square with the lowest estimate to the
        // goal, so a far goal still gives a way in its direction. If nothing beat the start, the
        // path is the start alone.
        if (++expanded > MaxSearchSquares) {
            end = cellOf(nearest);
            break;
        }
        if (const float left = estimate(here); left < nearestLeft) {
            nearestLeft = left;
            nearest = index;
        }
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                const Cell next{here.column + dx, here.row + dz};
                if (!walkable(here, next)) continue;
                // No cutting a corner of cover.
                if (dx != 0 && dz != 0 &&
                    (!walkable(here, {here.column + dx, here.row}) ||
                     !walkable(here, {here.column, here.row + dz})))
                    continue;
                // Crowded squares are for getting out of, not for walking along.
                const float step = (dx != 0 && dz != 0 ? Diagonal : 1.0f) *
                                   (At(next) == Square::Open ? 1.0f : CrowdedCost);
                const float through = cost[index] + step;
                // A square is queued again when a cheaper way to it turns up. Its older entry
                // stays in the queue and, when popped, improves nothing here, though it does count
                // towards expanded.
                if (through >= cost[Index(next)]) continue;
                cost[Index(next)] = through;
                previous[Index(next)] = index;
                open.push({through + estimate(next), Index(next)});
            }
        }
    }
    if (searched) *searched = std::min(expanded, MaxSearchSquares);
    // The queue ran dry before the goal was reached. A search cut short doesn't come here, since
    // its end is the start or a square with a previous one. The oldest entry makes room when the
    // list is full.
    if (previous[Index(end)] == count && end != start) {
        if (noWays.size() == MostNoWaysKept) noWays.erase(noWays.begin());
        noWays.push_back({start, goal, std::min(expanded, MaxSearchSquares)});
        return {};
    }
    std::vector<Cell> path;
    for (std::size_t i = Index(end); i != count; i = previous[i])
        path.push_back(cellOf(i));
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<NavigationGrid::Cell> NavigationGrid::NearestUnblocked(Cell cell) const {
    if (At(cell) != Square::Blocked) return cell;
    // Ring by ring, the nearest first within each.
    for (int radius = 1; radius <= std::max(columns, rows); ++radius) {
        std::optional<Cell> best;
        int bestDistance = std::numeric_limits<int>::max();
        for (int dz = -radius; dz <= radius; ++dz) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != radius) continue;
                const Cell c{cell.column + dx, cell.row + dz};
                if (c.column < 0 || c.row < 0 || c.column >= columns || c.row >= rows ||
                    At(c) == Square::Blocked)
                    continue;
                if (dx * dx + dz * dz < bestDistance) {
                    best = c;
                    bestDistance = dx * dx + dz * dz;
                }
            }
        }
        // The first ring with a free square wins, even if a later ring holds a nearer one: a
        // corner at (3, 3), squared distance 18, is taken before (4, 0) at 16.
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<Vector3> NavigationGrid::NextWaypoint(Vector3 from, Vector3 to) const {
    const auto start = CellAt(from);
    auto goal = CellAt(to);
    if (!start || !goal) return to;
    // A goal under cover is reached as near as the cover lets one come.
    const auto reachable = NearestUnblocked(*goal);
    if (!reachable) return std::nullopt;
    if (*reachable != *goal) {
        goal = reachable;
        to = CentreOf(*goal, to.y);
    }
    if (ClearLine(from, to)) return to;
    const std::vector<Cell> path = ShortestPath(*start, *goal);
    if (path.empty()) return std::nullopt;
    // The farthest square along the way that can be walked to in a straight line.
    std::size_t farthest = 1;
    // Index 0 is the walker's own square, so the fallback is index 1, the next step of the path,
    // even if ClearLine refuses it. The clamp below covers a path of one square.
    for (std::size_t i = path.size() - 1; i > 1; --i) {
        if (ClearLine(from, CentreOf(path[i], from.y))) {
            farthest = i;
            break;
        }
    }
    return CentreOf(path[std::min(farthest, path.size() - 1)], from.y);
}

std::vector<Vector3> NavigationGrid::FindPath(Vector3 from, Vector3 to, int* searched) const {
    // Cleared first, so the returns that need no search report 0.
    if (searched) *searched = 0;
    const auto start = CellAt(from);
    auto goal = CellAt(to);
    if (!start || !goal) return {to};
    const auto reachable = NearestUnblocked(*goal);
    if (!reachable) return {};
    if (*reachable != *goal) {
        goal = reachable;
        to = CentreOf(*goal, to.y);
    }
    if (ClearLine(from, to)) return {to};
    const std::vector<Cell> cells = ShortestPath(*start, *goal, searched);
    if (cells.empty()) return {};
    // Pulled tight: from each corner, on to the farthest square still in a straight line.
    std::vector<Vector3> corners;
    Vector3 here = from;
    std::size_t at = 0;
    while (at + 1 < cells.size()) {
        // Falls back to the neighbouring square when no farther one is in a clear line, so at
        // grows each round and the loop ends.
        std::size_t next = at + 1;
        for (std::size_t i = cells.size() - 1; i > at + 1; --i)
            if (ClearLine(here, CentreOf(cells[i], from.y))) {
                next = i;
                break;
            }
        here = CentreOf(cells[next], from.y);
        corners.push_back(here);
        at = next;
    }
    if (corners.empty()) corners.push_back(CentreOf(cells.back(), from.y));
    // The goal's own square ends at the goal itself; a search cut short ends where it got.
    if (cells.back() == *goal) corners.back() = to;
    return corners;
}

std::vector<Vector3> NavigationGrid::OpenPointsNear(Vector3 around, float radius) const {
    return SquaresNear(around, radius, Square::Open);
}

std::vector<Vector3> NavigationGrid::SpotsBesideCover(Vector3 around, float radius) const {
    std::vector<Vector3> spots;
    for (Vector3 p : SquaresNear(around, radius, Square::Crowded))
        spots.push_back(p);
    // Open squares a step from an obstacle: the crowded ring is thin or missing where an
    // obstacle's side falls between square centres.
    for (Vector3 p : SquaresNear(around, radius, Square::Open)) {
        // Always has a value, as p is the centre of a square inside the grid.
        const Cell c = *CellAt(p);
        bool beside = false;
        for (int dz = -2; dz <= 2 && !beside; ++dz)
            for (int dx = -2; dx <= 2 && !beside; ++dx) {
                const Cell n{c.column + dx, c.row + dz};
                beside = n.column >= 0 && n.row >= 0 && n.column < columns && n.row < rows &&
                         At(n) == Square::Blocked;
            }
        if (beside) spots.push_back(p);
    }
    return spots;
}

std::vector<Vector3> NavigationGrid::SquaresNear(Vector3 around, float radius, Square kind) const {
    std::vector<Vector3> points;
    // Rounded up because the point may sit off its square's centre: with a radius of 2.5 squares,
    // a point at its square's right edge is 2.5 from the centre three columns on. The distance
    // check then drops what lies too far.
    const int reach = Mathf::CeilToInt(radius / CellSize);
    const auto centre = CellAt(around);
    if (!centre) return points;
    for (int dz = -reach; dz <= reach; ++dz)
        for (int dx = -reach; dx <= reach; ++dx) {
            const Cell c{centre->column + dx, centre->row + dz};
            if (c.column < 0 || c.row < 0 || c.column >= columns || c.row >= rows || At(c) != kind)
                continue;
            const Vector3 p = CentreOf(c, around.y);
            if (Vector3::Distance(p, around) <= radius) points.push_back(p);
        }
    return points;
}
