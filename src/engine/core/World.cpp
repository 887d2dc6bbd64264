#include "engine/core/World.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>

World& World::Get() {
    // Never freed: objects may outlive static destruction order otherwise.
    static World* world = new World;
    return *world;
}

DeferMoments::~DeferMoments() {
    World& w = World::Get();
    if (--w.deferDepth == 0) w.ForEachRoot([&](GameObject* go) { w.Sync(go); });
}

void World::Activate(Component* c) {
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
    }
    if (c->destroying || !c->enabled || c->live || !c->gameObject->activeInHierarchy_) return;
    c->live = true;
    c->listIndex = static_cast<int>(liveComponents.size());
    liveComponents.push_back(c);
    if (!c->started) pendingStart.emplace_back(c);
    c->OnEnable();
}

void World::Unlist(Component* c) {
    if (c->listIndex >= 0 && c->listIndex < static_cast<int>(liveComponents.size()) &&
        liveComponents[c->listIndex] == c)
        liveComponents[c->listIndex] = nullptr;
    c->listIndex = -1;
}

void World::Deactivate(Component* c) {
    if (!c->live) return;
    c->live = false;
    Unlist(c);
    c->OnDisable();
}

void World::Sync(GameObject* go) {
    Transform* parent = go->transform->parent_;
    bool active = go->activeSelf_ && !go->destroying &&
                  (parent ? parent->gameObject->activeInHierarchy_ : true);
    bool was = go->activeInHierarchy_;
    go->activeInHierarchy_ = active;
    if (deferDepth == 0) {
        // Index loops: a moment may add components or children.
        for (std::size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (!go->activeInHierarchy_) break;
            if (active) Activate(c);
        }
        if (!active && was) {
            for (std::size_t i = 0; i < go->components.size(); ++i) {
                Component* c = go->components[i].get();
                Deactivate(c);
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
            }
        }
    }
    for (std::size_t i = 0; i < go->transform->children.size(); ++i) Sync(go->transform->children[i].get());
}

void World::RunStarts() {
    // A Start may enable further components; they start in the same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i].get();
        if (!c || c->started || !c->live) continue;
        c->started = true;
        c->Start();
    }
    std::erase_if(pendingStart, [](const Ref<Component>& r) {
        Component* c = r.get();
        return !c || c->started || !c->live;
    });
}

std::unique_ptr<GameObject> World::Detach(GameObject* go) {
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    if (Transform* p = go->transform->parent_)
        owner = &p->children;
    else if (go->ownerScene)
        owner = &go->ownerScene->roots;
    if (!owner) return nullptr;
    auto it = std::find_if(owner->begin(), owner->end(), [&](auto& u) { return u.get() == go; });
    if (it == owner->end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    owner->erase(it);
    go->transform->parent_ = nullptr;
    go->ownerScene = nullptr;
    return out;
}

void World::AddRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    go->ownerScene = scene;
    go->transform->parent_ = nullptr;
    scene->roots.push_back(std::move(go));
}

void World::DestroyTree(GameObject* go, bool runMoments) {
    go->destroying = true;
    for (auto& child : go->transform->children) DestroyTree(child.get(), runMoments);
    for (auto& c : go->components) {
        c->destroying = true;
        if (runMoments) Deactivate(c.get());
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllCoroutines();
        c->live = false;
        Unlist(c.get());
    }
    if (runMoments)
        for (std::size_t i = 0; i < go->components.size(); ++i)
            if (go->components[i]->awoken) go->components[i]->OnDestroy();
    go->activeInHierarchy_ = false;
    go->MarkDead();
    for (auto& c : go->components) c->MarkDead();
}

void World::DestroyNow(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroying) return;
        DestroyTree(go, true);
        std::unique_ptr<GameObject> owned = Detach(go);
        // Freed here, children with it.
        return;
    }
    auto* c = dynamic_cast<Component*>(obj);
    if (!c || c->destroying) return;
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the transform of '" + c->gameObject->name + "' is not allowed");
        return;
    }
    c->destroying = true;
    Deactivate(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
    if (c->awoken) c->OnDestroy();
    c->MarkDead();
    auto& list = c->gameObject->components;
    std::erase_if(list, [&](auto& u) { return u.get() == c; });
}

void World::ProcessDestroyQueue() {
    std::vector<Ref<Object>> due;
    std::erase_if(destroyQueue, [&](DelayedDestroy& d) {
        if (!d.target) return true;
        if (d.at > Time::timeAsDouble) return false;
        due.push_back(d.target);
        return true;
    });
    for (auto& r : due)
        if (r) DestroyNow(r.get());
}

void World::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto fn = hooks[i].fn;
            fn();
        }
}

void World::LoadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // Unload: every object not kept across loads gets OnDisable/OnDestroy and is freed.
    std::unique_ptr<Scene> old = std::move(active);
    active = std::make_unique<Scene>();
    for (auto& root : old->roots) DestroyTree(root.get(), true);
    old.reset();
    std::erase_if(liveComponents, [](Component* c) { return c == nullptr; });
    for (std::size_t i = 0; i < liveComponents.size(); ++i) liveComponents[i]->listIndex = static_cast<int>(i);

    active->buildIndex = buildIndex;
    active->name = buildList[buildIndex].name;
    {
        DeferMoments defer;
        if (buildList[buildIndex].build) buildList[buildIndex].build();
    }
    SceneManager::sceneLoaded.Invoke(SceneInfo{active->buildIndex, active->name});
}

void World::Clear() {
    for (Scene* s : {active.get(), persistent.get()})
        for (auto& root : s->roots) DestroyTree(root.get(), true);
    active = std::make_unique<Scene>();
    persistent = std::make_unique<Scene>();
    liveComponents.clear();
    pendingStart.clear();
    destroyQueue.clear();
    pendingLoad = -1;
    pendingLoadDelayFrames = 0;
    deferDepth = 0;
    quitting = false;
}
