#pragma once
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"
#include "game/data/ArenaMap.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <string>

// What one kind of block is made of: its texture, tinted, one repeat every tileMetres.
struct Finish {
    Surface surface = Surface::Painted;
    Color tint = Color::white();
    float tileMetres = 2.0f;
};

// The light of an arena: one sun, ambient from the sky and the ground, and fog that fades
// into the sky's colour.
struct ArenaLight {
    Vector3 sunDirection{-0.4f, -1.0f, 0.3f}; // the way the light travels
    Color sun = Color::white();
    float sunIntensity = 1.0f;
    Color skyAmbient;
    Color groundAmbient;
    float specular = 0.25f;
    float fogStart = 25.0f;
    float fogEnd = 90.0f;
};

// The look and the fight of each episode's arenas: each episode a landscape of its own (as
// its picture on the map), later ones larger, their enemies tougher, quicker and better shots.
struct ArenaTheme {
    std::string place; // shown on the briefing
    Finish floor;
    Finish wall;
    Finish crate;
    Finish pillar;
    Color sky; // behind everything, and the colour of the fog
    ArenaLight light;
    EnemyStyle enemy;
    int maxAlivePerSpawner = 1;
    float spawnInterval = 4.0f; // seconds between a spawner's enemies
};

namespace Arenas {
// The theme's light on the scene's SceneLighting.
void Light(SceneLighting& lighting, const ArenaTheme& theme);
// Episodes beyond the last take the last one's look.
const ArenaTheme& ThemeOf(int episode);
// The episode's maps are taken in turn through its levels.
const ArenaMap& MapOf(int episode, int level);
// The episode's enemy, a little harder with every level.
EnemyStyle EnemyFor(int episode, int level);
} // namespace Arenas
