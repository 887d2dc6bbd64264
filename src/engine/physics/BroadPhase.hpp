#pragma once
#include "engine/core/Math.hpp"
#include "engine/physics/Bounds.hpp"

#include <cstdint>
#include <functional>
#include <vector>

class Collider;

// Which colliders lie near a place, so that a query tests a handful of them instead of all.
// Colliders sit in the square cells of a grid over the ground (x and z) that they touch; the
// arena's pieces that stay put have a grid of their own, apart from the ones that move with
// a body. A collider wider than a good part of the arena (the floor) is looked at by every
// query instead. A collider whose transform or shape changed is placed again before the
// next query, so the answers are always those of the world as it stands.
class BroadPhase {
  public:
    static constexpr float CellSize = 1.0f;

    static BroadPhase& Get();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Moved(Collider* collider);

    // Every collider whose bounds touch `area`, each once, in the order they came in; without
    // `movers`, only those that stand still.
    std::vector<Collider*> Near(const Bounds& area, bool movers = true);

    // Offers `test` the colliders a ray may meet, nearer cells first, each once. `test`
    // answers how far the ray still matters (the nearest hit so far); the walk ends at the
    // first cell that starts beyond that. Without `movers` only what stands still is offered.
    void AlongRay(Vector3 origin, Vector3 direction, float maxDistance,
                  const std::function<float(Collider*)>& test, bool movers = true);

    // Whether `a` came into the world before `b`.
    static bool ComesFirst(const Collider* a, const Collider* b);

  private:
    using Cell = std::vector<Collider*>;

    void Flush();
    // A moved collider that still touches the same cells of the same grid stays where it is.
    bool StillInItsCells(Collider* collider);
    void Place(Collider* collider);
    void Unplace(Collider* collider);
    // Grows the grid to take in the given cells; false when that would make it too large.
    bool Cover(int x0, int z0, int x1, int z1);
    void Rebuild(int x0, int z0, int x1, int z1);
    // Looks at each collider once per query.
    bool FirstVisit(Collider* c) const;
    template <class Visit> void VisitCell(int x, int z, bool withMovers, Visit&& visit);

    std::vector<Cell> statics, movers; // columns * rows cells each
    std::vector<Collider*> everywhere;
    std::vector<Collider*> queued;
    std::vector<Collider*> all; // placed again when the grid grows
    int originX = 0, originZ = 0, columns = 0, rows = 0;
    std::uint32_t stamp = 0;
    std::uint64_t nextOrder = 1;
};
