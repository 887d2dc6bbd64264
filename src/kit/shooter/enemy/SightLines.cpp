/*
 * Builds the eye and head points used in sight tests and casts the ray between two such points,
 * stopping at the second so that a wall behind it does not count.
 */
#include "kit/shooter/enemy/SightLines.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/EnemyFigure.hpp"
#include "kit/shooter/PlayerMotor.hpp"

namespace {
constexpr float PlayerEyeHeight = PlayerMotor::ViewHeight - SightLines::BelowEyes;
} // namespace

namespace SightLines {

Vector3 PlayerEyes(const Transform& player) {
    return player.position() + Vector3{0, PlayerEyeHeight, 0};
}

Vector3 CrouchedHead(Vector3 spot, float standingEyeHeight) {
    // Both amounts come off the standing height: the crouch lowers the eyes, then BelowEyes moves
    // the point under them.
    return spot + Vector3{0, standingEyeHeight - EnemyFigures::CrouchDrop - BelowEyes, 0};
}

bool BlockedByArena(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    QueryFilter arenaOnly;
    arenaOnly.bodies = false;
    return Physics::Raycast(from, d, d.magnitude(), arenaOnly).has_value();
}

} // namespace SightLines
