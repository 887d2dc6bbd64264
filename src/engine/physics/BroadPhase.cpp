/*
 * Sorts colliders into a grid of square cells over x and z, so that queries test a few instead of
 * all. Add places a collider at once, while Moved only queues it; both queries run Flush first,
 * which places the queued ones again, then raise the stamp by which FirstVisit skips repeats.
 * Colliders that are too large, not finite or too far out go into a list both queries read. Cell
 * numbers are absolute; only the index into the cell vectors depends on the origin.
 */
#include "engine/physics/BroadPhase.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int MaxCellsOfOne = 256; // a collider over more cells is looked at everywhere
constexpr int MaxGridSide = 512;   // half a kilometre: what lies farther out is looked at always
constexpr int GrowthMargin = 8;    // cells added around what the grid must take in
constexpr float Inf = std::numeric_limits<float>::infinity();

// Rounds down rather than toward zero: -0.5 lands in cell -1 and 0.5 in cell 0, where a plain cast
// would put both in cell 0.
int CellIndex(float coordinate) {
    return static_cast<int>(std::floor(coordinate / BroadPhase::CellSize));
}

bool Finite(const Bounds& b) {
    return std::isfinite(b.center.x) && std::isfinite(b.center.z) && std::isfinite(b.extents.x) &&
           std::isfinite(b.extents.z);
}
} // namespace

bool BroadPhase::ComesFirst(const Collider* a, const Collider* b) {
    return a->order < b->order;
}

BroadPhase& BroadPhase::Get() {
    static BroadPhase broadPhase;
    return broadPhase;
}

void BroadPhase::Add(Collider* c) {
    c->order = nextOrder++;
    c->queued = false;
    c->visit = 0;
    all.push_back(c);
    Place(c);
}

void BroadPhase::Remove(Collider* c) {
    Unplace(c);
    std::erase(all, c);
    if (c->queued) std::erase(queued, c);
    c->queued = false;
    if (all.empty()) {
        // An empty world forgets its extent: the next scene may lie anywhere.
        statics.clear();
        movers.clear();
        everywhere.clear();
        columns = rows = 0;
    }
}

void BroadPhase::Moved(Collider* c) {
    if (c->queued) return;
    c->queued = true;
    queued.push_back(c);
}

void BroadPhase::Flush() {
    // Placing may grow the grid, which places everything again; the list is taken first.
    std::vector<Collider*> moved = std::move(queued);
    queued.clear();
    for (Collider* c : moved) {
        c->queued = false;
        if (StillInItsCells(c)) continue;
        Unplace(c);
        Place(c);
    }
}

bool BroadPhase::StillInItsCells(Collider* c) {
    // Colliders in the everywhere list are placed again on every move, since they may have shrunk
    // enough for cells.
    if (c->everywhere || c->cellX1 < c->cellX0) return false;
    if (c->moving != (c->attachedRigidbody() != nullptr)) return false;
    const Bounds b = c->bounds();
    return Finite(b) && CellIndex(b.min().x) == c->cellX0 && CellIndex(b.min().z) == c->cellZ0 &&
           CellIndex(b.max().x) == c->cellX1 && CellIndex(b.max().z) == c->cellZ1;
}

void BroadPhase::Place(Collider* c) {
    const Bounds b = c->bounds();
    c->moving = c->attachedRigidbody() != nullptr;
    c->everywhere = false;
    const bool finite = Finite(b);
    if (finite) {
        c->cellX0 = CellIndex(b.min().x);
        c->cellZ0 = CellIndex(b.min().z);
        c->cellX1 = CellIndex(b.max().x);
        c->cellZ1 = CellIndex(b.max().z);
    }
    // Without finite bounds the cell numbers are old ones, so that test comes first. A collider of
    // 16 by 16 cells makes 256 and may still go into the grid; 17 by 16 makes 272 and does not.
    const bool huge =
        !finite || static_cast<long long>(c->cellX1 - c->cellX0 + 1) * (c->cellZ1 - c->cellZ0 + 1) >
                       MaxCellsOfOne;
    if (huge || !Cover(c->cellX0, c->cellZ0, c->cellX1, c->cellZ1)) {
        c->everywhere = true;
        everywhere.push_back(c);
        return;
    }
    std::vector<Cell>& grid = c->moving ? movers : statics;
    // Rows follow one another in the vector. With origin (-8, -8) and 18 columns, cell (0, 0) is
    // at 8 * 18 + 8 = 152.
    for (int z = c->cellZ0; z <= c->cellZ1; ++z)
        for (int x = c->cellX0; x <= c->cellX1; ++x)
            grid[static_cast<std::size_t>((z - originZ) * columns + (x - originX))].push_back(c);
}

void BroadPhase::Unplace(Collider* c) {
    if (c->everywhere) {
        std::erase(everywhere, c);
        c->everywhere = false;
        return;
    }
    // Goes by the grid and cells noted at placing, not by the current body or bounds, which may
    // have changed since.
    std::vector<Cell>& grid = c->moving ? movers : statics;
    if (grid.empty()) return;
    for (int z = std::max(c->cellZ0, originZ); z <= std::min(c->cellZ1, originZ + rows - 1); ++z)
        for (int x = std::max(c->cellX0, originX); x <= std::min(c->cellX1, originX + columns - 1);
             ++x)
            std::erase(grid[static_cast<std::size_t>((z - originZ) * columns + (x - originX))], c);
    c->cellX1 = c->cellX0 - 1; // placed nowhere
}

bool BroadPhase::Cover(int x0, int z0, int x1, int z1) {
    if (columns > 0 && x0 >= originX && z0 >= originZ && x1 < originX + columns &&
        z1 < originZ + rows)
        return true;
    // The margin lets a collider drift a few cells before the next rebuild. A first collider over
    // cells 0 to 1 gives -8 to 9, which is 18 columns.
    int nx0 = x0 - GrowthMargin, nz0 = z0 - GrowthMargin;
    int nx1 = x1 + GrowthMargin, nz1 = z1 + GrowthMargin;
    if (columns > 0) {
        nx0 = std::min(nx0, originX);
        nz0 = std::min(nz0, originZ);
        nx1 = std::max(nx1, originX + columns - 1);
        nz1 = std::max(nz1, originZ + rows - 1);
    }
    // Refusing here leaves the grid as it was; Place then puts the collider in the everywhere
    // list.
    if (nx1 - nx0 + 1 > MaxGridSide || nz1 - nz0 + 1 > MaxGridSide) return false;
    Rebuild(nx0, nz0, nx1, nz1);
    return true;
}

void BroadPhase::Rebuild(int x0, int z0, int x1, int z1) {
    // The cells noted on each collider are reused without asking for new bounds. One that is
    // queued but not yet placed again goes back to its old cells, where Unplace will look for it.
    std::vector<Collider*> placed;
    for (Collider* c : all)
        if (!c->everywhere && c->cellX1 >= c->cellX0) placed.push_back(c);
    originX = x0;
    originZ = z0;
    columns = x1 - x0 + 1;
    rows = z1 - z0 + 1;
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    statics.assign(count, {});
    movers.assign(count, {});
    for (Collider* c : placed) {
        std::vector<Cell>& grid = c->moving ? movers : statics;
        for (int z = c->cellZ0; z <= c->cellZ1; ++z)
            for (int x = c->cellX0; x <= c->cellX1; ++x)
                grid[static_cast<std::size_t>((z - originZ) * columns + (x - originX))].push_back(
                    c);
    }
}

// A collider spanning several cells is met several times in one query; the stamp lets only the
// first meeting through.
bool BroadPhase::FirstVisit(Collider* c) const {
    if (c->visit == stamp) return false;
    c->visit = stamp;
    return true;
}

template <class Visit> void BroadPhase::VisitCell(int x, int z, bool withMovers, Visit&& visit) {
    if (x < originX || z < originZ || x >= originX + columns || z >= originZ + rows) return;
    const std::size_t index = static_cast<std::size_t>((z - originZ) * columns + (x - originX));
    for (Collider* c : statics[index])
        if (FirstVisit(c)) visit(c);
    if (!withMovers) return;
    for (Collider* c : movers[index])
        if (FirstVisit(c)) visit(c);
}

std::vector<Collider*> BroadPhase::Near(const Bounds& area, bool withMovers) {
    Flush();
    ++stamp;
    std::vector<Collider*> out;
    auto take = [&](Collider* c) {
        if (c->bounds().Intersects(area)) out.push_back(c);
    };
    for (Collider* c : everywhere)
        if ((withMovers || !c->moving) && FirstVisit(c)) take(c);
    if (columns > 0 && Finite(area)) {
        const int x0 = std::max(CellIndex(area.min().x), originX);
        const int z0 = std::max(CellIndex(area.min().z), originZ);
        const int x1 = std::min(CellIndex(area.max().x), originX + columns - 1);
        const int z1 = std::min(CellIndex(area.max().z), originZ + rows - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                VisitCell(x, z, withMovers, take);
    }
    // Cells yield colliders by position, so sorting is what brings back the order of entry.
    std::sort(out.begin(), out.end(), ComesFirst);
    return out;
}

void BroadPhase::AlongRay(Vector3 origin, Vector3 direction, float maxDistance,
                          const std::function<float(Collider*)>& test, bool withMovers) {
    Flush();
    ++stamp;
    float reach = maxDistance;
    // These come first because a hit on them shortens the reach, and with it the walk through the
    // cells.
    for (Collider* c : everywhere)
        if ((withMovers || !c->moving) && FirstVisit(c)) reach = std::min(reach, test(c));
    if (columns == 0) return;
    // The part of the ray over the grid, as distances along it.
    const float gx0 = static_cast<float>(originX) * CellSize;
    const float gz0 = static_cast<float>(originZ) * CellSize;
    const float gx1 = static_cast<float>(originX + columns) * CellSize;
    const float gz1 = static_cast<float>(originZ + rows) * CellSize;
    float tEnter = 0, tExit = reach;
    // Narrows tEnter to tExit to the stretch between two borders on one axis. From -10 in
    // direction 1, borders -8 and 10 leave 2 to 20. A ray parallel to the borders is either
    // between them all along or misses the grid.
    auto clip = [&](float o, float d, float lo, float hi) {
        if (std::fabs(d) < 1e-9f) return o >= lo && o <= hi;
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        return tEnter <= tExit;
    };
    if (!clip(origin.x, direction.x, gx0, gx1) || !clip(origin.z, direction.z, gz0, gz1)) return;
    // Walk the cells the ray crosses, one border at a time.
    const Vector3 start = origin + direction * tEnter;
    // A ray entering from the far side starts on the outer border, which rounds down to the cell
    // just past the last one; the clamp brings it back in.
    int x = std::clamp(CellIndex(start.x), originX, originX + columns - 1);
    int z = std::clamp(CellIndex(start.z), originZ, originZ + rows - 1);
    const int stepX = direction.x > 0 ? 1 : -1, stepZ = direction.z > 0 ? 1 : -1;
    // Distances count from the ray's origin, not from where it enters the grid. From 0.25 in
    // direction 0.5, cell 0 ends at border 1, so the distance is 1.5, and each further border is 2
    // more.
    auto firstBorder = [&](float o, float d, int cell, int step) {
        if (std::fabs(d) < 1e-9f) return Inf;
        const float border = static_cast<float>(step > 0 ? cell + 1 : cell) * CellSize;
        return (border - o) / d;
    };
    float nextX = firstBorder(origin.x, direction.x, x, stepX);
    float nextZ = firstBorder(origin.z, direction.z, z, stepZ);
    const float deltaX = std::fabs(direction.x) < 1e-9f ? Inf : CellSize / std::fabs(direction.x);
    const float deltaZ = std::fabs(direction.z) < 1e-9f ? Inf : CellSize / std::fabs(direction.z);
    float cellStart = tEnter;
    auto offer = [&](Collider* c) { reach = std::min(reach, test(c)); };
    // Each offer may shorten the reach, so the walk stops once the next cell begins beyond the
    // nearest hit. A vertical ray has Inf for both borders and, with a finite reach, sees a single
    // cell.
    while (cellStart <= std::min(reach, tExit)) {
        VisitCell(x, z, withMovers, offer);
        if (nextX < nextZ) {
            cellStart = nextX;
            nextX += deltaX;
            x += stepX;
        } else {
            cellStart = nextZ;
            nextZ += deltaZ;
            z += stepZ;
        }
        if (x < originX || z < originZ || x >= originX + columns || z >= originZ + rows) return;
    }
}
