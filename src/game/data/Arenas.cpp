/*
 * Holds the look, the light, the enemy and the text maps of four episodes, and picks from them by
 * episode and level. The two tables run in parallel: EpisodeSlot turns an episode number into one
 * index that serves both, so a theme and its maps have to stand at the same place. ThemeOf and
 * MapOf hand out references into the tables, Light copies a theme's lighting to the scene, and
 * EnemyFor returns an adjusted copy of the theme's enemy. The tables are constant, so no call
 * affects a later one.
 */
#include "game/data/Arenas.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {
// Crates repeat their texture every CrateHeight metres, so one repeat spans a crate's height; a
// wall 3 metres high takes one repeat at 3.0 and one and a half at 2.0. The designated
// initialisers have to keep the order in which the structs declare their fields. From one entry to
// the next the enemy gains 20 hit points and 1 damage, and over the four the spawn interval
// shrinks from 4.0 to 3.0 seconds.
const std::array<ArenaTheme, 4> Themes{{
    {.place = "Dustfield Quarry",
     .floor = {Surface::Sand, Color::Hex(0xded0b8), 3.0f},
     .wall = {Surface::Concrete, Color::Hex(0xf0d7b0), 3.0f},
     .crate = {Surface::Crate, Color::Hex(0xffffff), ArenaMap::CrateHeight},
     .pillar = {Surface::Brick, Color::Hex(0xf2c9a0), 2.0f},
     .sky = Color::Hex(0xf1c896),
     .light = {.sunDirection = {-0.55f, -0.7f, 0.45f},
               .sun = Color::Hex(0xffe9c4),
               .sunIntensity = 1.2f,
               .skyAmbient = Color::Hex(0x8a9bb0),
               .groundAmbient = Color::Hex(0x8c6a44),
               .specular = 0.2f,
               .fogStart = 22,
               .fogEnd = 85},
     .enemy = {.name = "Raider",
               .bodyColor = Color::Hex(0x6b4a2f),
               .gearColor = Color::Hex(0x2a2520),
               .hitPoints = 80,
               .difficulty = {.sightRange = 18,
                              .moveSpeed = 2.0f,
                              .reactionTime = 1.1f,
                              .fireInterval = 1.8f,
                              .hitChance = 0.2f,
                              .damage = 5,
                              .aggression = 0.15f}},
     .maxAlivePerSpawner = 1,
     .spawnInterval = 4.0f},
    {.place = "Pinewood Camp",
     .floor = {Surface::Grass, Color::Hex(0xd2dcc4), 3.0f},
     .wall = {Surface::Crate, Color::Hex(0xa88a6a), 2.0f},
     .crate = {Surface::Crate, Color::Hex(0xe8dcc8), ArenaMap::CrateHeight},
     .pillar = {Surface::Concrete, Color::Hex(0xb4bea4), 2.0f},
     .sky = Color::Hex(0xb4dcf2),
     .light = {.sunDirection = {0.45f, -0.8f, 0.4f},
               .sun = Color::Hex(0xfff4dc),
               .sunIntensity = 1.05f,
               .skyAmbient = Color::Hex(0x88a8cc),
               .groundAmbient = Color::Hex(0x4a6236),
               .specular = 0.2f,
               .fogStart = 25,
               .fogEnd = 95},
     .enemy = {.name = "Ranger",
               .bodyColor = Color::Hex(0x44513a),
               .gearColor = Color::Hex(0x1f241c),
               .hitPoints = 100,
               .difficulty = {.sightRange = 22,
                              .moveSpeed = 2.4f,
                              .reactionTime = 0.9f,
                              .fireInterval = 1.5f,
                              .hitChance = 0.26f,
                              .damage = 6,
                              .aggression = 0.35f}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.8f},
    {.place = "Ironworks",
     .floor = {Surface::Snow, Color::Hex(0xd6dee8), 3.0f},
     .wall = {Surface::Brick, Color::Hex(0xc4b8b8), 2.0f},
     .crate = {Surface::Crate, Color::Hex(0xd4d6de), ArenaMap::CrateHeight},
     .pillar = {Surface::Metal, Color::Hex(0xc8ccd4), 2.0f},
     .sky = Color::Hex(0xdbe3ec),
     .light = {.sunDirection = {-0.3f, -0.9f, -0.3f},
               .sun = Color::Hex(0xeef2ff),
               .sunIntensity = 0.85f,
               .skyAmbient = Color::Hex(0xaebfd6),
               .groundAmbient = Color::Hex(0xb4bccb),
               .specular = 0.35f,
               .fogStart = 12,
               .fogEnd = 70},
     .enemy = {.name = "Enforcer",
               .bodyColor = Color::Hex(0x2e3440),
               .gearColor = Color::Hex(0x111418),
               .hitPoints = 120,
               .difficulty = {.sightRange = 26,
                              .moveSpeed = 2.7f,
                              .reactionTime = 0.7f,
                              .fireInterval = 1.3f,
                              .hitChance = 0.32f,
                              .damage = 7,
                              .aggression = 0.55f}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.4f},
    {.place = "Citadel at Night",
     .floor = {Surface::Asphalt, Color::Hex(0xffffff), 3.0f},
     .wall = {Surface::Brick, Color::Hex(0x9aa2b6), 2.0f},
     .crate = {Surface::Crate, Color::Hex(0x9a9aa4), ArenaMap::CrateHeight},
     .pillar = {Surface::Concrete, Color::Hex(0xa4acc0), 2.0f},
     .sky = Color::Hex(0x141b2e),
     .light = {.sunDirection = {0.35f, -0.85f, -0.4f},
               .sun = Color::Hex(0xa8bce8),
               .sunIntensity = 0.55f,
               .skyAmbient = Color::Hex(0x46578a),
               .groundAmbient = Color::Hex(0x1c1e28),
               .specular = 0.45f,
               .fogStart = 10,
               .fogEnd = 55},
     .enemy = {.name = "Warden",
               .bodyColor = Color::Hex(0x7a1f2b),
               .gearColor = Color::Hex(0x16181f),
               .hitPoints = 140,
               .difficulty = {.sightRange = 30,
                              .moveSpeed = 3.0f,
                              .reactionTime = 0.55f,
                              .fireInterval = 1.1f,
                              .hitChance = 0.38f,
                              .damage = 8,
                              .aggression = 0.8f}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.0f},
}};

// Enemies come in on the far side, the player starts on the near one, clear of the walls. An
// episode has as many maps as it lists.
// clang-format off
const std::array<std::vector<ArenaMap>, 4> Maps{{
    {
        {{
            "############",
            "#E...C...E.#",
            "#..c.....c.#",
            "#....E.....#",
            "#.C......C.#",
            "#...cc.cc..#",
            "#..........#",
            "#.c..cc..c.#",
            "#..........#",
            "#..........#",
            "#..P..P..P.#",
            "############",
        }},
        {{
            "############",
            "#.E......E.#",
            "#...C..C...#",
            "#.c......c.#",
            "#....cc....#",
            "#E.........#",
            "#...####...#",
            "#..........#",
            "#.c..C...c.#",
            "#..........#",
            "#..P..P.P..#",
            "############",
        }},
    },
    {
        {{
            "##############",
            "#E....C.....E#",
            "#..c......c..#",
            "#.....cc.....#",
            "#.C........C.#",
            "#......E.....#",
            "#..###...###.#",
            "#............#",
            "#.c...C....c.#",
            "#....c..c....#",
            "#.C.......C..#",
            "#............#",
            "#..P...P...P.#",
            "##############",
        }},
        {{
            "##############",
            "#.E...##...E.#",
            "#.....##.....#",
            "#.c........c.#",
            "#...C....C...#",
            "#......E.....#",
            "#.cc......cc.#",
            "#............#",
            "#..##....##..#",
            "#.....cc.....#",
            "#.C........C.#",
            "#............#",
            "#..P...P..P..#",
            "##############",
        }},
    },
    {
        {{
            "################",
            "#E......C.....E#",
            "#..cc.......cc.#",
            "#......E.......#",
            "#.C...#..#...C.#",
            "#.....#..#.....#",
            "#..c........c..#",
            "#......cc......#",
            "#.E..........E.#",
            "#...###..###...#",
            "#..............#",
            "#.c...C..C...c.#",
            "#..............#",
            "#....c....c....#",
            "#..P...P....P..#",
            "################",
        }},
        {{
            "################",
            "#.E....##....E.#",
            "#......##......#",
            "#.cc.C....C.cc.#",
            "#..............#",
            "#...c..E...c...#",
            "#.###......###.#",
            "#..............#",
            "#.C..cc..cc..C.#",
            "#..............#",
            "#....##..##....#",
            "#.c..........c.#",
            "#..............#",
            "#...C......C...#",
            "#..P...P....P..#",
            "################",
        }},
    },
    {
        {{
            "##################",
            "#E.......C......E#",
            "#..cc.........cc.#",
            "#.......E........#",
            "#.C..##.....##.C.#",
            "#....##.....##...#",
            "#..c....cc....c..#",
            "#................#",
            "#E..C........C..E#",
            "#....###..###....#",
            "#................#",
            "#.cc....C.....cc.#",
            "#................#",
            "#...##......##...#",
            "#.c....c..c....c.#",
            "#................#",
            "#..P....P.....P..#",
            "##################",
        }},
        {{
            "##################",
            "#..E....##....E..#",
            "#.......##.......#",
            "#.cc..C....C..cc.#",
            "#................#",
            "#.....c..E..c....#",
            "#.###........###.#",
            "#................#",
            "#..C..cc..cc..C..#",
            "#E..............E#",
            "#....##....##....#",
            "#.c............c.#",
            "#......C..C......#",
            "#................#",
            "#.cc..........cc.#",
            "#.C...........C..#",
            "#..P....P....P...#",
            "##################",
        }},
    },
}};
// clang-format on

std::size_t EpisodeSlot(int episode) {
    // Episodes below 0 land on the first entry and those past the end on the last: -1 gives 0, 2
    // gives 2 and 9 gives 3. The size becomes an int before 1 is taken off, so that the clamp
    // compares signed numbers. The bound comes from Themes but serves Maps as well, so both arrays
    // need the same length.
    return static_cast<std::size_t>(std::clamp(episode, 0, static_cast<int>(Themes.size()) - 1));
}
} // namespace

namespace Arenas {

void Light(SceneLighting& lighting, const ArenaTheme& theme) {
    const ArenaLight& light = theme.light;
    // The table's vectors are only roughly of unit length: {-0.3, -0.9, -0.3} is about 0.995 long.
    lighting.sunDirection = light.sunDirection.normalized();
    lighting.sunColor = light.sun;
    lighting.sunIntensity = light.sunIntensity;
    lighting.skyAmbient = light.skyAmbient;
    lighting.groundAmbient = light.groundAmbient;
    lighting.specular = light.specular;
    // ArenaLight has no fog colour: the fog takes the sky's, so distant blocks fade into the
    // backdrop instead of standing out against it.
    lighting.fogColor = theme.sky;
    lighting.fogStart = light.fogStart;
    lighting.fogEnd = light.fogEnd;
}

const ArenaTheme& ThemeOf(int episode) {
    return Themes[EpisodeSlot(episode)];
}

// Levels count from 0 and wrap around the episode's list, with a negative level taken as 0. With
// two maps, levels 0, 2 and 4 get the first and 1, 3 and 5 the second. The list's length is the
// divisor, so an episode must list at least one map.
const ArenaMap& MapOf(int episode, int level) {
    // The entries give only their rows, so cell keeps its default of 2 metres: the first episode's
    // 12 columns make an arena 24 metres wide, the last one's 18 columns 36 metres.
    const auto& maps = Maps[EpisodeSlot(episode)];
    return maps[static_cast<std::size_t>(std::max(level, 0)) % maps.size()];
}

EnemyStyle EnemyFor(int episode, int level) {
    // A copy, so that the increases start from the table's values on every call and do not add up.
    EnemyStyle style = ThemeOf(episode).enemy;
    // Levels past 7 are as hard as level 7, and negative ones as easy as level 0.
    const float step = static_cast<float>(std::clamp(level, 0, 7));
    // At level 7 the first episode's enemy goes from 80 to 115 hit points and from a hit chance of
    // 0.2 to 0.27. Neither has a limit of its own, so the clamp on the level is what bounds them.
    style.hitPoints += 5 * step;
    style.difficulty.hitChance += 0.01f * step;
    // The last episode starts at 0.55 and reaches the floor of 0.4 at level 5 (0.55 - 0.15), so
    // levels 6 and 7 bring no quicker reaction. The first goes from 1.1 to 0.89 at level 7 and
    // stays clear of the floor.
    style.difficulty.reactionTime = std::max(0.4f, style.difficulty.reactionTime - 0.03f * step);
    // With the present table the highest value is 0.8 + 0.14 = 0.94, so the cap only matters for a
    // theme that starts above 0.86.
    style.difficulty.aggression = std::min(1.0f, style.difficulty.aggression + 0.02f * step);
    return style;
}

} // namespace Arenas
