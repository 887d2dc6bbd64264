#pragma once
// What the bot prints: one line per mission, and the live counts at every return to the
// menu, so a long run shows whether objects, subscriptions or memory pile up.
#include <cstddef>
#include <cstdint>
#include <string>

struct MissionReport {
    int number = 0;    // counted from 1
    std::string level; // "1-1"
    bool won = false;
    int kills = 0;
    int headshots = 0;
    float secondsLeft = 0;
    std::int64_t coins = 0; // after the mission was paid

    // "mission 1: level 1-1 won kills 3 headshots 1 left 41.2 coins 850"
    std::string Line() const;
};

class PlayerWonHandler;
// "1-1" from the scene "Level 1-1".
std::string LevelOfScene(std::string sceneName);
// The mission on the result screen: all but its number. `level` as in "1-1".
MissionReport ReportOf(const PlayerWonHandler& result, std::string level);

struct LiveCounts {
    std::size_t objects = 0;
    std::size_t subscriptions = 0;
    long memoryKb = 0; // resident; -1 when unknown

    // The engine's live objects and subscriptions and the process's resident memory now.
    static LiveCounts Now();
    // "objects 812 subscriptions 41 memory 52344 KB"
    std::string Line() const;
};

// The resident memory of this process from /proc/self/statm, in KB; -1 when unreadable.
long ResidentMemoryKb();
