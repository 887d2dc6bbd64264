#pragma once
#include "engine/core/Math.hpp"

class Transform;

// The lines an enemy's senses and cover search test.
namespace SightLines {
// Lines of sight to and from the player, and to an enemy's crouched head, run this far below
// the eyes: the enemies were tuned so. (An enemy looks out from its eyes themselves.)
constexpr float BelowEyes = 0.1f;

// Where the enemies take the player's eyes to be, to see him and to hide from him: BelowEyes
// under his standing view, whether he stands or crouches.
Vector3 PlayerEyes(const Transform& player);
// What must be hidden of an enemy crouched at `spot`, whose eyes stand `standingEyeHeight`
// over its feet: its head, BelowEyes under its lowered eyes.
Vector3 CrouchedHead(Vector3 spot, float standingEyeHeight);
// Solid arena pieces only: bodies (the player, the other enemies) are no cover.
bool BlockedByArena(Vector3 from, Vector3 to);
} // namespace SightLines
