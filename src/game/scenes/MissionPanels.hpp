#pragma once
#include "game/mission/LevelTargetHandler.hpp"
#include "game/mission/PlayerWonHandler.hpp"
#include "game/mission/TargetHandler.hpp"

#include <string>

class Transform;

// The widgets of a level scene's mission: the kill and time figures, the briefing and the
// result screen, in the menus' look.
namespace MissionPanels {
struct Briefing {
    std::string title; // "MISSION 1-3"
    std::string place;
    int target = 0;
    float seconds = 0;
    bool goodNpcs = false; // people the player must not shoot are about
};

// The figures at the top of the screen, wired to the target handler. Until the mission
// starts they show its target and its whole countdown.
void BuildHud(Transform* canvas, TargetHandler* mission, const Briefing& briefing);
LevelTargetHandler* BuildBriefing(Transform* canvas, const Briefing& briefing);
// Leaves the top band free for the top bar, which shows the new balance over the result.
PlayerWonHandler* BuildResult(Transform* canvas);
} // namespace MissionPanels
