#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

#include <vector>

class Transform;

// The walking NPCs of the level, found by place. Each walker has its feet and the spot it
// means to stand on (its claim: a home, a cover point). Both are sorted into the squares of a
// ground grid once a frame, so keeping apart or choosing a free spot looks at the few
// walkers nearby, not at everyone and not at the whole physics world: a crowd of 400 costs
// each of them what a crowd of 40 does. It also keeps the turns the enemies take one at a
// time. It lives on an object of the scene, so nothing of one level's fight reaches the next.
class Crowd : public Behaviour {
  public:
    // The crowd of the loaded scene, made the first time anyone asks.
    static Crowd& Get();

    // Its place in the order the crowd was joined in (kept if it is in already).
    int Join(Transform* walker);
    void Leave(const Transform* walker);
    // `walker` means to stand at `spot` from now on.
    void Claim(const Transform* walker, Vector3 spot);

    // The push out of the others' way: from each other walker whose feet are nearer than
    // `radius`, slight at the edge and more than a walk's worth near touching; walkers on one
    // spot part in a direction of their own.
    Vector3 PushAway(const Transform& walker, float radius);
    // No other walker stands, or means to stand, within `radius` of `spot`.
    bool IsFree(Vector3 spot, float radius, const Transform* except);

    int Size() const { return static_cast<int>(members.size()); }

    // Cover searches cost dozens of rays: one walker a frame gets the turn.
    bool TakeSearchTurn();
    // One walker at a time goes round the player.
    bool SomeoneFlanks() const { return static_cast<bool>(flanker); }
    void StartFlank(Transform* walker) { flanker = walker; }
    void EndFlank(const Transform* walker);
    // How long `walker` has stood within `radius` of one spot, kept once a frame.
    float SecondsInPlace(const Transform& walker, float radius);

  private:
    static Ref<Crowd> Instance;

    struct Member {
        Ref<Transform> walker;
        Vector3 claim;
        bool claimed = false;
        int joined = 0; // the order it joined in: two on one spot part by it
    };
    struct Entry {
        Vector3 at; // flat
        const Transform* who;
        bool feet; // else its claim
        int joined;
    };

    // Sorts feet and claims into the grid when the frame or the crowd changed since.
    void Refresh();
    int CellOf(float coordinate, float origin) const;
    // Offers `visit` each entry within `radius` of `point`, with its distance.
    template <class Visit> void VisitNear(Vector3 point, float radius, Visit&& visit) const;
    int IndexOf(const Transform* walker) const;

    std::vector<Member> members;
    // Entries sorted by square, and where each square's run starts (columns * rows + 1).
    std::vector<Entry> entries;
    std::vector<int> squareStart;
    // Claims made since the grid was sorted, looked at one by one.
    std::vector<Entry> fresh;
    float originX = 0, originZ = 0, squareSize = 1;
    int columns = 0, rows = 0;
    std::int64_t sortedFrame = -1;
    int joins = 0;
    bool stale = true;

    Ref<Transform> flanker;
    std::int64_t searchFrame = -1;
    struct Stay {
        Ref<Transform> walker;
        Vector3 anchor;
        float since = 0;
        std::int64_t frame = -1;
    } stay;
};
