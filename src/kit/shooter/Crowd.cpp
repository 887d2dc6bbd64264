#include "kit/shooter/Crowd.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float SquareSize = 1.0f; // about the distance walkers keep
constexpr int MaxSide = 256;       // a wider crowd gets larger squares
} // namespace

Ref<Crowd> Crowd::Instance;

Crowd& Crowd::Get() {
    if (!Instance) Instance = GameObject::Create("Crowd")->AddComponent<Crowd>();
    return *Instance;
}

bool Crowd::TakeSearchTurn() {
    if (searchFrame == Time::frameCount) return false;
    searchFrame = Time::frameCount;
    return true;
}

void Crowd::EndFlank(const Transform* walker) {
    if (flanker.get() == walker) flanker = nullptr;
}

float Crowd::SecondsInPlace(const Transform& walker, float radius) {
    if (stay.frame != Time::frameCount) {
        stay.frame = Time::frameCount;
        if (stay.walker.get() != &walker ||
            Vector3::Distance(Flat(walker.position()), Flat(stay.anchor)) > radius) {
            stay.walker = const_cast<Transform*>(&walker);
            stay.anchor = walker.position();
            stay.since = Time::time;
        }
    }
    return Time::time - stay.since;
}

int Crowd::Join(Transform* walker) {
    if (!walker) return 0;
    if (const int index = IndexOf(walker); index >= 0)
        return members[static_cast<std::size_t>(index)].joined;
    if (members.empty()) joins = 0; // a new crowd parts the same way every time
    members.push_back(Member{walker, {}, false, joins++});
    stale = true;
    return members.back().joined;
}

void Crowd::Leave(const Transform* walker) {
    const int index = IndexOf(walker);
    if (index < 0) return;
    members.erase(members.begin() + index);
    stale = true;
}

void Crowd::Claim(const Transform* walker, Vector3 spot) {
    const int index = IndexOf(walker);
    if (index < 0) return;
    Member& m = members[static_cast<std::size_t>(index)];
    m.claim = Flat(spot);
    m.claimed = true;
    // The sorted grid still holds the old claim; until the next sort this one counts too.
    fresh.push_back(Entry{m.claim, walker, false, m.joined});
}

int Crowd::IndexOf(const Transform* walker) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].walker.get() == walker) return static_cast<int>(i);
    return -1;
}

int Crowd::CellOf(float coordinate, float origin) const {
    // Clamped first: a far point stays a far square instead of overflowing.
    const float square = std::floor((coordinate - origin) / squareSize);
    return static_cast<int>(std::clamp(square, -1.0f, static_cast<float>(MaxSide)));
}

void Crowd::Refresh() {
    if (!stale && sortedFrame == Time::frameCount) return;
    stale = false;
    sortedFrame = Time::frameCount;
    fresh.clear();
    // Walkers destroyed without leaving (a scene torn down at once) are dropped here.
    std::erase_if(members, [](const Member& m) { return !m.walker; });
    std::vector<Entry> all;
    all.reserve(members.size() * 2);
    for (const Member& m : members) {
        all.push_back(Entry{Flat(m.walker->position()), m.walker.get(), true, m.joined});
        if (m.claimed) all.push_back(Entry{m.claim, m.walker.get(), false, m.joined});
    }
    entries.clear();
    squareStart.clear();
    columns = rows = 0;
    if (all.empty()) return;
    float minX = all[0].at.x, maxX = minX, minZ = all[0].at.z, maxZ = minZ;
    for (const Entry& e : all) {
        minX = std::min(minX, e.at.x);
        maxX = std::max(maxX, e.at.x);
        minZ = std::min(minZ, e.at.z);
        maxZ = std::max(maxZ, e.at.z);
    }
    const float widest = std::max(maxX - minX, maxZ - minZ);
    squareSize = std::isfinite(widest) ? std::max(SquareSize, widest / (MaxSide - 1)) : 0;
    if (!(squareSize > 0)) return; // a walker at infinity: no grid, nobody is near anybody
    originX = minX;
    originZ = minZ;
    columns = CellOf(maxX, originX) + 1;
    rows = CellOf(maxZ, originZ) + 1;
    // Counting sort by square.
    squareStart.assign(static_cast<std::size_t>(columns * rows + 1), 0);
    auto square = [&](const Entry& e) {
        return CellOf(e.at.z, originZ) * columns + CellOf(e.at.x, originX);
    };
    for (const Entry& e : all)
        ++squareStart[static_cast<std::size_t>(square(e) + 1)];
    for (std::size_t s = 1; s < squareStart.size(); ++s)
        squareStart[s] += squareStart[s - 1];
    entries.resize(all.size());
    std::vector<int> next(squareStart.begin(), squareStart.end() - 1);
    for (const Entry& e : all)
        entries[static_cast<std::size_t>(next[static_cast<std::size_t>(square(e))]++)] = e;
}

template <class Visit> void Crowd::VisitNear(Vector3 point, float radius, Visit&& visit) const {
    const Vector3 at = Flat(point);
    if (!std::isfinite(at.x) || !std::isfinite(at.z) || !std::isfinite(radius)) return;
    // Most of what the squares hold lies outside the circle: told by the square of the
    // distance, with room to spare for its rounding, before the root is taken.
    const float beyond = radius * radius * 1.01f;
    auto near = [&](const Entry& e) {
        const float squared = (e.at - at).sqrMagnitude();
        if (!(squared < beyond)) return;
        if (const float distance = std::sqrt(squared); distance < radius) visit(e, distance);
    };
    for (const Entry& e : fresh)
        near(e);
    if (columns == 0) return;
    const int x0 = std::max(0, CellOf(at.x - radius, originX));
    const int x1 = std::min(columns - 1, CellOf(at.x + radius, originX));
    const int z0 = std::max(0, CellOf(at.z - radius, originZ));
    const int z1 = std::min(rows - 1, CellOf(at.z + radius, originZ));
    if (x0 > x1) return; // beyond the crowd's extent
    for (int z = z0; z <= z1; ++z) {
        const auto first =
            static_cast<std::size_t>(squareStart[static_cast<std::size_t>(z * columns + x0)]);
        const auto last =
            static_cast<std::size_t>(squareStart[static_cast<std::size_t>(z * columns + x1 + 1)]);
        for (std::size_t i = first; i < last; ++i)
            near(entries[i]);
    }
}

Vector3 Crowd::PushAway(const Transform& walker, float radius) {
    Refresh();
    const Vector3 feet = Flat(walker.position());
    Vector3 push;
    int stacked = 0, self = 0;
    VisitNear(feet, radius, [&](const Entry& e, float d) {
        if (!e.feet) return;
        if (e.who == &walker) {
            self = e.joined;
            return;
        }
        const Vector3 away = feet - e.at;
        if (d < 1e-3f)
            ++stacked;
        else // gentle at the edge, hard to overcome near touching
            push += away / d * ((radius - d) / std::max(d, radius * 0.25f));
    });
    // On one spot with others (they came in together): each steps out a way of its own.
    if (stacked > 0) {
        const auto way = static_cast<float>(self);
        push += Vector3{std::sin(way), 0, std::cos(way)} * static_cast<float>(stacked);
    }
    return push;
}

bool Crowd::IsFree(Vector3 spot, float radius, const Transform* except) {
    Refresh();
    bool free = true;
    VisitNear(spot, radius, [&](const Entry& e, float) {
        if (e.who != except) free = false;
    });
    return free;
}
