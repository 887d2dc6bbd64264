#include "game/content/Arenas.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {
EnemyStyle Enemy(const char* name, unsigned body, unsigned gear, float hitPoints,
                 EnemyDifficulty difficulty) {
    EnemyStyle style;
    style.name = name;
    style.bodyColor = Color::Hex(body);
    style.gearColor = Color::Hex(gear);
    style.hitPoints = hitPoints;
    style.difficulty = difficulty;
    return style;
}

EnemyDifficulty Difficulty(float sight, float speed, float reaction, float interval, float hit,
                           float damage) {
    EnemyDifficulty d;
    d.sightRange = sight;
    d.moveSpeed = speed;
    d.reactionTime = reaction;
    d.fireInterval = interval;
    d.hitChance = hit;
    d.damage = damage;
    return d;
}

const std::array<ArenaTheme, 4> Themes{{
    {"Dustfield Quarry", Color::Hex(0xb99d74), Color::Hex(0x8a6f4e), Color::Hex(0x9c6b3a),
     Color::Hex(0x6f7570), Color::Hex(0x9fc3d9),
     Enemy("Raider", 0x6b4a2f, 0x2a2520, 80, Difficulty(18, 2.0f, 1.1f, 1.8f, 0.2f, 5)), 1, 4.0f},
    {"Pinewood Camp", Color::Hex(0x55704a), Color::Hex(0x4a3b2c), Color::Hex(0x7c5a34),
     Color::Hex(0x3d4f3a), Color::Hex(0x8fb2a8),
     Enemy("Ranger", 0x44513a, 0x1f241c, 100, Difficulty(22, 2.4f, 0.9f, 1.5f, 0.26f, 6)), 2, 3.8f},
    {"Ironworks", Color::Hex(0x5b5f63), Color::Hex(0x7a4636), Color::Hex(0x8b8f94),
     Color::Hex(0x3e4349), Color::Hex(0xc49a6c),
     Enemy("Enforcer", 0x2e3440, 0x111418, 120, Difficulty(26, 2.7f, 0.7f, 1.3f, 0.32f, 7)), 2,
     3.4f},
    {"Citadel at Night", Color::Hex(0x3b3f4f), Color::Hex(0x5c6070), Color::Hex(0x6e5a44),
     Color::Hex(0x4a4e60), Color::Hex(0x1c2233),
     Enemy("Warden", 0x7a1f2b, 0x16181f, 140, Difficulty(30, 3.0f, 0.55f, 1.1f, 0.38f, 8)), 2,
     3.0f},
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
    return static_cast<std::size_t>(std::clamp(episode, 0, static_cast<int>(Themes.size()) - 1));
}
} // namespace

namespace Arenas {

const ArenaTheme& ThemeOf(int episode) {
    return Themes[EpisodeSlot(episode)];
}

const ArenaMap& MapOf(int episode, int level) {
    const auto& maps = Maps[EpisodeSlot(episode)];
    return maps[static_cast<std::size_t>(std::max(level, 0)) % maps.size()];
}

EnemyStyle EnemyFor(int episode, int level) {
    EnemyStyle style = ThemeOf(episode).enemy;
    const float step = static_cast<float>(std::clamp(level, 0, 7));
    style.hitPoints += 5 * step;
    style.difficulty.hitChance += 0.01f * step;
    style.difficulty.reactionTime = std::max(0.4f, style.difficulty.reactionTime - 0.03f * step);
    return style;
}

} // namespace Arenas
