#pragma once
// Which collider pairs overlap a trigger, and the enter/exit callbacks when that changes.
#include "engine/core/Object.hpp"

#include <cstdint>
#include <utility>
#include <vector>

class Collider;

class TriggerTracker {
  public:
    static TriggerTracker& Get();

    // Compares this frame's overlaps with the last frame's and calls back both sides.
    void Step();
    // A collider leaves the world (disabled, deactivated, destroyed): its pairs exit now.
    void Forget(Collider* collider);
    // A move swept through a trigger; reported at the next step even if it ends outside.
    void NoteCrossed(Collider* mover, Collider* trigger);

  private:
    struct Pair {
        std::uint64_t low, high; // instance ids, ordered
        Ref<Collider> a, b;
        bool entered = false;
    };
    struct Exit {
        Ref<Collider> leaver, other;
        bool leaverHears;
    };
    static Pair MakePair(Collider* a, Collider* b);
    static void Deliver(const Exit& exit);
    Pair* Find(std::uint64_t low, std::uint64_t high);
    std::vector<Pair> Overlapping() const;

    std::vector<Pair> pairs;
    std::vector<Pair> crossed;
    // While a pair's two entries go out, its exit waits: both sides hear of entry first.
    const Pair* entering = nullptr;
    std::vector<Exit> heldExits;
};

// Whether two colliders report to each other: one is a trigger, one moves with a body, and
// they are not parts of the same body.
bool ReportsTriggers(const Collider* a, const Collider* b);
