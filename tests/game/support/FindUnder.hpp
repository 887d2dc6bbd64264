#pragma once
// Objects by name inside one named object: several screens share control names
// ("BackButton", "ReportButton"), so a test says whose control it means.
#include "game/support/MenuFixture.hpp"

#include <string>
#include <string_view>

namespace FindUnder {

inline GameObject* Below(GameObject* go, std::string_view name) {
    if (go->name == name) return go;
    for (int i = 0; i < go->transform->childCount(); ++i)
        if (GameObject* hit = Below(go->transform->GetChild(i)->gameObject, name)) return hit;
    return nullptr;
}

// The object named name inside the first object named root, active or not.
inline GameObject* Under(std::string_view root, std::string_view name) {
    GameObject* found = nullptr;
    World::Get().ForEachRoot([&](GameObject* top) {
        if (found) return;
        if (GameObject* scope = Below(top, root)) found = Below(scope, name);
    });
    return found;
}

inline std::string TextUnder(std::string_view root, std::string_view name) {
    GameObject* go = Under(root, name);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no text " + std::string(name) + ">";
}

// Taps it the way a player would; true when the tap reached it.
inline bool ClickUnder(std::string_view root, std::string_view name) {
    GameObject* go = Under(root, name);
    return go && EventSystem::ClickOn(go);
}

} // namespace FindUnder
