/*
 * Builds the bot's text lines and takes the readings behind the live counts.
 */
#include "app/autoplay/AutoplayReport.hpp"

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

std::string MissionReport::Line() const {
    // std::max returns its first argument when both compare equal, so -0.0 comes out as 0.0, and
    // so does a timer slightly below zero.
    char left[32];
    // Never "-0.0", whatever the clock left behind.
    std::snprintf(left, sizeof left, "%.1f", std::max(0.0, static_cast<double>(secondsLeft)));
    return "mission " + std::to_string(number) + ": level " + level + (won ? " won" : " lost") +
           " kills " + std::to_string(kills) + " headshots " + std::to_string(headshots) +
           " left " + left + " coins " + std::to_string(coins);
}

LiveCounts LiveCounts::Now() {
    return {LiveObjectCount(), LiveSubscriptionCount(), ResidentMemoryKb()};
}

std::string LiveCounts::Line() const {
    return "objects " + std::to_string(objects) + " subscriptions " +
           std::to_string(subscriptions) + " memory " + std::to_string(memoryKb) + " KB";
}

long ResidentMemoryKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first field is the total size, read only to get to the resident pages behind it.
    if (!(statm >> pages >> resident)) return -1;
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Converts pages to KB: with 4096-byte pages, 13086 resident pages make 13086 * 4 = 52344 KB.
    return pageSize > 0 ? resident * (pageSize / 1024) : -1;
}
