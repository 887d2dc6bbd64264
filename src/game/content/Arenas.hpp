#pragma once
#include "engine/core/Math.hpp"
#include "game/content/ArenaMap.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <string>

// The look and the fight of each episode's arenas: later episodes are larger, their enemies
// tougher, quicker and better shots.
struct ArenaTheme {
    std::string place; // shown on the briefing
    Color floor;
    Color wall;
    Color crate;
    Color pillar;
    Color sky;
    EnemyStyle enemy;
    int maxAlivePerSpawner = 1;
    float spawnInterval = 4.0f; // seconds between a spawner's enemies
};

namespace Arenas {
// Episodes beyond the last take the last one's look.
const ArenaTheme& ThemeOf(int episode);
// The episode's maps are taken in turn through its levels.
const ArenaMap& MapOf(int episode, int level);
// The episode's enemy, a little harder with every level.
EnemyStyle EnemyFor(int episode, int level);
} // namespace Arenas
