/*
 * Turns the result screen's labels, the mission timer and the coin balance into one printable
 * record, and samples live object, subscription and memory figures into another. Reading and
 * formatting are separate steps, so the caller can set the mission's number in between.
 */
#include "app/autoplay/AutoplayReport.hpp"

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/mission/PlayerWonHandler.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/state/Prefs.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

std::string MissionReport::Line() const {
    // std::max gives its first argument on a tie, so a negative zero becomes 0.0 as well.
    char left[32];
    // Never "-0.0", whatever the clock left behind.
    std::snprintf(left, sizeof left, "%.1f", std::max(0.0, static_cast<double>(secondsLeft)));
    return "mission " + std::to_string(number) + ": level " + level + (won ? " won" : " lost") +
           " kills " + std::to_string(kills) + " headshots " + std::to_string(headshots) +
           " left " + left + " coins " + std::to_string(coins);
}

std::string LevelOfScene(std::string sceneName) {
    constexpr std::string_view Prefix = "Level ";
    if (sceneName.starts_with(Prefix)) sceneName.erase(0, Prefix.size());
    return sceneName;
}

MissionReport ReportOf(const PlayerWonHandler& result, std::string level) {
    auto numberIn = [](const Ref<Text>& label) {
        // from_chars leaves this 0 when the text does not start with a number, just as a missing
        // label does.
        int value = 0;
        if (label)
            std::from_chars(label->text.data(), label->text.data() + label->text.size(), value);
        return value;
    };
    MissionReport line;
    line.level = std::move(level);
    // Only this exact title is a win; a missing label or other wording is reported as lost.
    line.won = result.PopupTitle && result.PopupTitle->text == "MISSION COMPLETED";
    line.kills = numberIn(result.PlayerKillsCountText);
    line.headshots = numberIn(result.PlayerHeadshotKillsCountText);
    if (const TargetHandler* mission = TargetHandler::Instance.get())
        line.secondsLeft = mission->_testTimer.GetTimeRemaining();
    line.coins = Prefs::Coins.Get();
    return line;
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
    if (!(statm >> pages >> resident)) return -1;
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Dividing first gives KB per page: with 4096-byte pages, 13086 resident pages are 13086 * 4 =
    // 52344 KB.
    return pageSize > 0 ? resident * (pageSize / 1024) : -1;
}
