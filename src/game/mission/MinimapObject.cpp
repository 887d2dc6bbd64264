#include "game/mission/MinimapObject.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"
#include "game/mission/MinimapSystem.hpp"

void MinimapObject::OnEnable() {
    if (MinimapSystem* system = MinimapSystem::Instance()) system->RegisterMMObject(this);
}

void MinimapObject::OnDisable() {
    // While a scene unloads the system may already be gone; the object goes away regardless.
    MinimapSystem* system = MinimapSystem::Instance();
    if (!system) {
        Debug::Log("MinimapObject '" + gameObject->name + "': no minimap system to leave");
        return;
    }
    system->UnRegisterMMObject(this);
}
