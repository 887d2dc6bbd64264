#include "game/mission/MinimapObject.hpp"

#include "engine/core/GameObject.hpp"
#include "game/mission/MinimapSystem.hpp"

void MinimapObject::OnEnable() {
    if (MinimapSystem* system = MinimapSystem::Instance()) system->RegisterMMObject(this);
}

void MinimapObject::OnDisable() {
    // While a scene unloads or the game quits the system may go first, and its icons with it:
    // there is nothing left to leave, and another scene's system never knew this object.
    if (MinimapSystem* system = MinimapSystem::Found()) system->UnRegisterMMObject(this);
}
