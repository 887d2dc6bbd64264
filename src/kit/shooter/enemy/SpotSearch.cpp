/*
 * Picks places for an enemy by filtering points from the navigation grid. FindCover and FindFlank
 * first need a grid and the crowd's search turn, then run cheap distance tests ahead of the sight
 * rays. FindCover takes the first spot that passes, from near to far, while FindFlank goes through
 * the points and keeps the nearest. FreeSpotNear casts no rays and asks for no turn.
 */
#include "kit/shooter/enemy/SpotSearch.hpp"

#include "engine/core/Transform.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/EnemyMover.hpp"
#include "kit/shooter/enemy/SightLines.hpp"

#include <algorithm>
#include <vector>

namespace SpotSearch {

std::optional<Cover> FindCover(const Transform& self, const Transform& player,
                               float standingEyeHeight, const EnemyDifficulty& tuning,
                               bool farther) {
    const EnemyDifficulty::Cover& cover = tuning.cover;
    const NavigationGrid& grid = ArenaNavigation::Grid();
    // The grid is tested first so that an empty one does not ask for the turn. An empty result can
    // therefore mean "not this frame" as well as "no cover".
    if (grid.IsEmpty() || !Crowd::Get().TakeSearchTurn()) return std::nullopt;
    const Vector3 here = self.position();
    const Vector3 threat = player.position();
    const Vector3 playerEyes = SightLines::PlayerEyes(player);
    const float now = Vector3::Distance(Flat(here), Flat(threat));
    std::vector<Vector3> spots = grid.SpotsBesideCover(here, cover.radius);
    std::sort(spots.begin(), spots.end(), [&](Vector3 a, Vector3 b) {
        return Vector3::Distance(a, here) < Vector3::Distance(b, here);
    });
    // Spreads the tries over near and far spots: 45 spots with 20 candidates give a stride of 2
    // and 23 tries. With 12 spots the division gives 0, and the minimum of 1 keeps the loop
    // moving.
    const std::size_t stride =
        std::max<std::size_t>(1, spots.size() / static_cast<std::size_t>(cover.candidates));
    for (std::size_t i = 0; i < spots.size(); i += stride) {
        const Vector3 spot = spots[i];
        const float range = Vector3::Distance(Flat(spot), Flat(threat));
        if (range < cover.nearestToPlayer || range > tuning.attackRange) continue;
        // From 10 away with fartherBy 4, a spot nearer than 14 to the player is refused.
        if (farther && range < now + tuning.retreat.fartherBy) continue;
        // Another holds it, or is on the way there.
        if (!Crowd::Get().IsFree(spot, EnemyMover::SeparationRadius, &self)) continue;
        // Hidden while crouched there...
        if (!SightLines::BlockedByArena(playerEyes,
                                        SightLines::CrouchedHead(spot, standingEyeHeight)))
            continue;
        // ...and a way to look out: standing up over low cover, or a step to the side.
        const Vector3 standingEyes = spot + Vector3{0, standingEyeHeight, 0};
        // The crouched head is already known to be hidden here, so a clear line to the standing
        // eyes means the cover is low enough to look over.
        if (!SightLines::BlockedByArena(playerEyes, standingEyes))
            return Cover{.point = spot, .peekByStanding = true, .peekPoint = {}};
        // The cross product with up is level and at right angles to the line to the player; the
        // signs below try one side, then the other.
        const Vector3 side = Vector3::Cross(Vector3::up(), Flat(threat - spot)).normalized();
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 peek = spot + side * (cover.peekStep * sign);
            // The enemy must be able to stand at the peek point and get there in a straight line
            // from the spot.
            if (grid.IsBlocked(peek) || !grid.IsClearLine(spot, peek)) continue;
            if (SightLines::BlockedByArena(playerEyes, peek + Vector3{0, standingEyeHeight, 0}))
                continue;
            return Cover{.point = spot, .peekByStanding = false, .peekPoint = peek};
        }
    }
    return std::nullopt;
}

std::optional<Vector3> FindFlank(const Transform& self, const Transform& player,
                                 float standingEyeHeight, const EnemyDifficulty::Flank& tuning) {
    const NavigationGrid& grid = ArenaNavigation::Grid();
    if (grid.IsEmpty() || !Crowd::Get().TakeSearchTurn()) return std::nullopt;
    const Vector3 threat = Flat(player.position());
    const Vector3 facing = Flat(player.forward()).normalized();
    const Vector3 playerEyes = SightLines::PlayerEyes(player);
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (const Vector3& p : grid.OpenPointsNear(player.position(), tuning.searchRadius)) {
        const Vector3 from = Flat(p) - threat;
        const float range = from.magnitude();
        if (range < tuning.nearestToPlayer) continue;
        // Off to the side of where the player looks.
        const float angle = Vector3::Angle(facing, from);
        if (angle < tuning.minAngle || angle > tuning.maxAngle) continue;
        const float distance = Vector3::Distance(Flat(p), Flat(self.position()));
        // Skips the ray for a point that could not win anyway; at equal distance the earlier point
        // stays.
        if (best && distance >= bestDistance) continue;
        if (SightLines::BlockedByArena(p + Vector3{0, standingEyeHeight, 0}, playerEyes)) continue;
        best = p;
        bestDistance = distance;
    }
    return best;
}

Vector3 FreeSpotNear(Vector3 around, float radius, const Transform* self) {
    const NavigationGrid& grid = ArenaNavigation::Grid();
    Crowd& crowd = Crowd::Get();
    if (grid.IsEmpty() || crowd.IsFree(around, EnemyMover::SeparationRadius, self)) return around;
    std::vector<Vector3> spots = grid.OpenPointsNear(around, radius);
    std::sort(spots.begin(), spots.end(), [&](Vector3 a, Vector3 b) {
        return Vector3::Distance(a, around) < Vector3::Distance(b, around);
    });
    for (const Vector3& spot : spots)
        if (crowd.IsFree(spot, EnemyMover::SeparationRadius, self)) return spot;
    // Falls back to the requested point even though another walker holds it, so the caller gets a
    // position in every case.
    return around;
}

} // namespace SpotSearch
