/*
 * Switches parts off as they are handed to Hold and on again in Release, which runs from Start
 * when there is no briefing, or from Update once the briefing is no longer active.
 */
#include "game/mission/MissionStarter.hpp"

#include "engine/platform/Debug.hpp"

void MissionStarter::Hold(Component* part) {
    if (!part) return;
    part->SetEnabled(false);
    held.emplace_back(part);
}

void MissionStarter::Start() {
    if (briefing) return;
    Debug::LogError("MissionStarter on '" + gameObject->name +
                    "' has no briefing to wait for; the mission starts at once");
    Release();
}

void MissionStarter::Update() {
    if (!started && briefing && !briefing->activeInHierarchy()) Release();
}

void MissionStarter::Release() {
    started = true;
    for (const Ref<Component>& part : held)
        if (part) part->SetEnabled(true);
    held.clear();
}
