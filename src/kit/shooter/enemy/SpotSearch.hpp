#pragma once
#include "engine/core/Math.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"

#include <optional>

class Transform;

// Where an enemy can go on the arena's grid: cover from the player, a place at his side, a
// spot no other walker holds. The cover and flank searches cost dozens of rays, so only one
// walker a frame gets to search (the crowd's turn); for the others they find nothing.
namespace SpotSearch {

struct Cover {
    Vector3 point;
    // How it looks out: standing up over low cover, else a step aside to `peekPoint`.
    bool peekByStanding = false;
    Vector3 peekPoint;
};

// A spot beside cover within reach of the player, hidden from his eyes while it crouches
// there, with a way to look out; `farther`: also well farther from him than `self` is now.
// `standingEyeHeight`: how high its eyes are over its feet.
std::optional<Cover> FindCover(const Transform& self, const Transform& player,
                               float standingEyeHeight, const EnemyDifficulty& tuning,
                               bool farther);
// An open point off to the side of where the player looks, from which he can be seen; the
// nearest to `self`.
std::optional<Vector3> FindFlank(const Transform& self, const Transform& player,
                                 float standingEyeHeight, const EnemyDifficulty::Flank& tuning);
// The nearest spot within `radius` that no other walker holds (`around` itself if free).
Vector3 FreeSpotNear(Vector3 around, float radius, const Transform* self);

} // namespace SpotSearch
