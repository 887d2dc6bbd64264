#pragma once
// The fingerprint of a mission in play: the clock, the generator, the player and every
// character (place, facing, health), the kills and the countdown. Two runs that agree on it
// every second played the same mission.
#include <cstdint>

std::uint64_t GameStateDigest();
