#include "app/autoplay/NamedObjects.hpp"

#include "engine/core/World.hpp"

namespace {
void Gather(GameObject& go, std::string_view name, std::vector<Ref<GameObject>>& found) {
    if (go.name == name) found.emplace_back(&go);
    for (int i = 0; i < go.transform->childCount(); ++i)
        Gather(*go.transform->GetChild(i)->gameObject, name, found);
}
} // namespace

GameObject* NamedObjects::Active(std::string_view name) {
    if (Object::MadeSoFar() != madeSoFar) {
        madeSoFar = Object::MadeSoFar();
        byName.clear();
    }
    auto it = byName.find(name);
    if (it == byName.end()) {
        std::vector<Ref<GameObject>> found;
        World::Get().ForEachRoot([&](GameObject* root) { Gather(*root, name, found); });
        it = byName.emplace(std::string(name), std::move(found)).first;
    }
    for (const Ref<GameObject>& go : it->second)
        if (go && go->activeInHierarchy()) return go.get();
    return nullptr;
}
