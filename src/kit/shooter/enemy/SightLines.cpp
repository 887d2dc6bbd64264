#include "kit/shooter/enemy/SightLines.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"

namespace {
constexpr float PlayerEyeHeight = 1.5f;
} // namespace

namespace SightLines {

Vector3 PlayerEyes(const Transform& player) {
    return player.position() + Vector3{0, PlayerEyeHeight, 0};
}

bool BlockedByArena(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    QueryFilter arenaOnly;
    arenaOnly.bodies = false;
    return Physics::Raycast(from, d, d.magnitude(), arenaOnly).has_value();
}

} // namespace SightLines
