/*
 * Answers lookups by name from a map of references, refilled by one walk of the scene when a name
 * is new or Object::MadeSoFar has moved.
 */
#include "app/autoplay/NamedObjects.hpp"

#include "engine/core/World.hpp"

void NamedObjects::Gather(GameObject& go) {
    if (auto it = byName.find(go.name); it != byName.end()) it->second.emplace_back(&go);
    for (int i = 0; i < go.transform->childCount(); ++i)
        Gather(*go.transform->GetChild(i)->gameObject);
}

GameObject* NamedObjects::Active(std::string_view name) {
    auto it = byName.find(name);
    const bool known = it != byName.end();
    if (!known) it = byName.emplace(std::string(name), std::vector<Ref<GameObject>>{}).first;
    if (!known || Object::MadeSoFar() != madeSoFar) {
        // One walk finds the objects of every name asked after so far.
        madeSoFar = Object::MadeSoFar();
        // Empties the lists but keeps the names, since Gather records an object only when its name
        // is already a key.
        for (auto& [asked, found] : byName)
            found.clear();
        World::Get().ForEachRoot([&](GameObject* root) { Gather(*root); });
    }
    for (const Ref<GameObject>& go : it->second)
        if (go && go->activeInHierarchy()) return go.get();
    return nullptr;
}
