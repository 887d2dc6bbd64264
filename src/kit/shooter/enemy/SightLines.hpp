#pragma once
#include "engine/core/Math.hpp"

class Transform;

// The lines an enemy's senses and cover search test.
namespace SightLines {
// Where a line of sight meets the player: his eyes.
Vector3 PlayerEyes(const Transform& player);
// Solid arena pieces only: bodies (the player, the other enemies) are no cover.
bool BlockedByArena(Vector3 from, Vector3 to);
} // namespace SightLines
