/*
 * Holds the fixed tables of arena looks, enemies and maps, and answers lookups by episode and
 * level. The episode picks a row in both tables through EpisodeSlot, so a theme and its maps stay
 * matched by position. The level then picks one of the row's two maps and sets how far the enemy
 * is strengthened. Out-of-range numbers are accepted and brought into range, so callers need not
 * check them first. The tables are constant, and the level's changes are made on a copy of the
 * enemy.
 */
#include "game/content/Arenas.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {
// One entry per episode, in playing order. From entry to entry the enemy gains 20 hit points, sees
// further, moves faster and reacts and fires sooner, while the wait between spawns shrinks from 4
// seconds to 3. Maps must have as many rows as this table, in the same order, because both are
// indexed with the same slot. Raising the array size without writing the new entry would compile
// and leave a blank theme. The designated initialisers have to follow the order in which the
// structs declare their fields.
const std::array<ArenaTheme, 4> Themes{{
    {.place = "Dustfield Quarry",
     .floor = Color::Hex(0xb99d74),
     .wall = Color::Hex(0x8a6f4e),
     .crate = Color::Hex(0x9c6b3a),
     .pillar = Color::Hex(0x6f7570),
     .sky = Color::Hex(0x9fc3d9),
     .enemy = {.name = "Raider",
               .bodyColor = Color::Hex(0x6b4a2f),
               .gearColor = Color::Hex(0x2a2520),
               .hitPoints = 80,
               .difficulty = {.sightRange = 18,
                              .moveSpeed = 2.0f,
                              .reactionTime = 1.1f,
                              .fireInterval = 1.8f,
                              .hitChance = 0.2f,
                              .damage = 5}},
     .maxAlivePerSpawner = 1,
     .spawnInterval = 4.0f},
    {.place = "Pinewood Camp",
     .floor = Color::Hex(0x55704a),
     .wall = Color::Hex(0x4a3b2c),
     .crate = Color::Hex(0x7c5a34),
     .pillar = Color::Hex(0x3d4f3a),
     .sky = Color::Hex(0x8fb2a8),
     .enemy = {.name = "Ranger",
               .bodyColor = Color::Hex(0x44513a),
               .gearColor = Color::Hex(0x1f241c),
               .hitPoints = 100,
               .difficulty = {.sightRange = 22,
                              .moveSpeed = 2.4f,
                              .reactionTime = 0.9f,
                              .fireInterval = 1.5f,
                              .hitChance = 0.26f,
                              .damage = 6}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.8f},
    {.place = "Ironworks",
     .floor = Color::Hex(0x5b5f63),
     .wall = Color::Hex(0x7a4636),
     .crate = Color::Hex(0x8b8f94),
     .pillar = Color::Hex(0x3e4349),
     .sky = Color::Hex(0xc49a6c),
     .enemy = {.name = "Enforcer",
               .bodyColor = Color::Hex(0x2e3440),
               .gearColor = Color::Hex(0x111418),
               .hitPoints = 120,
               .difficulty = {.sightRange = 26,
                              .moveSpeed = 2.7f,
                              .reactionTime = 0.7f,
                              .fireInterval = 1.3f,
                              .hitChance = 0.32f,
                              .damage = 7}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.4f},
    {.place = "Citadel at Night",
     .floor = Color::Hex(0x3b3f4f),
     .wall = Color::Hex(0x5c6070),
     .crate = Color::Hex(0x6e5a44),
     .pillar = Color::Hex(0x4a4e60),
     .sky = Color::Hex(0x1c2233),
     .enemy = {.name = "Warden",
               .bodyColor = Color::Hex(0x7a1f2b),
               .gearColor = Color::Hex(0x16181f),
               .hitPoints = 140,
               .difficulty = {.sightRange = 30,
                              .moveSpeed = 3.0f,
                              .reactionTime = 0.55f,
                              .fireInterval = 1.1f,
                              .hitChance = 0.38f,
                              .damage = 8}},
     .maxAlivePerSpawner = 2,
     .spawnInterval = 3.0f},
}};

// Enemies come in on the far side, the player starts on the near one, clear of the walls.
// clang-format off
const std::array<std::array<ArenaMap, 2>, 4> Maps{{
    {{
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
    }},
    {{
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
    }},
    {{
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
    }},
    {{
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
    }},
}};
// clang-format on

std::size_t EpisodeSlot(int episode) {
    // Clamps to the table's ends, so with four themes episode 7 gives slot 3 and episode -2 gives
    // slot 0. The size is cast to int first because std::clamp needs its arguments to be of one
    // type, and the result is cast back only once it can't be negative. The limit comes from
    // Themes alone, yet the slot also indexes Maps.
    return static_cast<std::size_t>(std::clamp(episode, 0, static_cast<int>(Themes.size()) - 1));
}
} // namespace

namespace Arenas {

// Returns a reference into the constant table, so it stays valid while the program runs and
// nothing is copied.
const ArenaTheme& ThemeOf(int episode) {
    return Themes[EpisodeSlot(episode)];
}

const ArenaMap& MapOf(int episode, int level) {
    // The grids grow with the slot, from 12 by 12 cells in the first episode to 18 by 18 in the
    // last.
    const auto& maps = Maps[EpisodeSlot(episode)];
    // Levels alternate between the episode's two maps: 0, 2 and 4 take the first, 1, 3 and 5 the
    // second. There is no upper limit, as the remainder wraps round. A negative level is raised to
    // 0 before the cast, since it would otherwise turn into a huge unsigned number.
    return maps[static_cast<std::size_t>(std::max(level, 0)) % maps.size()];
}

EnemyStyle EnemyFor(int episode, int level) {
    // A copy, so that the additions below start from the table's figures on each call and do not
    // pile up.
    EnemyStyle style = ThemeOf(episode).enemy;
    // The climb stops at level 7, and later levels meet the same enemy as that one. Sight, speed,
    // fire interval and damage do not change with the level, only with the episode.
    const float step = static_cast<float>(std::clamp(level, 0, 7));
    // In the first episode, level 7 brings 80 hit points to 115 and the hit chance from 0.2 to
    // 0.27. That is a little above the 100 and 0.26 with which the second episode opens, so the
    // start of a new episode is a slight step back in these two.
    style.hitPoints += 5 * step;
    style.difficulty.hitChance += 0.01f * step;
    // The floor of 0.4 seconds matters only in the last episode, which starts at 0.55: level 5
    // comes down to 0.4, and levels 6 and 7 are held there. The third episode, starting at 0.7,
    // gets no lower than 0.49.
    style.difficulty.reactionTime = std::max(0.4f, style.difficulty.reactionTime - 0.03f * step);
    return style;
}

} // namespace Arenas
