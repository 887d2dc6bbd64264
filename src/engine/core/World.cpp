#include "engine/core/World.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>

namespace {
// Visits every element of a list that the visits themselves may change: when the element at
// the current place is no longer the one just visited, the walk starts over. So visit must do
// nothing the second time round; the engine's holds keep removed elements allocated meanwhile.
template <class T, class F>
void VisitChanging(const std::vector<std::unique_ptr<T>>& list, F visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* item = list[i].get();
        visit(item);
        if (i >= list.size() || list[i].get() != item) i = static_cast<std::size_t>(-1);
    }
}

void StopRoutines(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
}
} // namespace

World& World::Get() {
    // Never freed: objects may outlive static destruction order otherwise.
    static World* world = new World;
    return *world;
}

DeferMoments::~DeferMoments() {
    World& w = World::Get();
    if (w.deferDepth > 0 && --w.deferDepth == 0) w.FlushDeferred();
}

void World::NoteDeferred(GameObject* go) {
    if (deferred.empty() || deferred.back().get() != go) deferred.emplace_back(go);
}

void World::FlushDeferred() {
    // A moment may open a scope of its own; that one collects its own list.
    std::vector<Ref<GameObject>> batch;
    batch.swap(deferred);
    Hold hold;
    for (auto& ref : batch)
        if (GameObject* go = ref.get()) Sync(go);
}

void World::Activate(Component* c) {
    GameObject* go = c->gameObject;
    if (c->destroying || go->destroying || !go->activeInHierarchy_) return;
    Hold hold;
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
    }
    if (c->destroying || !c->enabled || c->live || !go->activeInHierarchy_) return;
    c->live = true;
    if (c->started)
        ListForUpdates(c);
    else
        pendingStart.emplace_back(c);
    c->OnEnable();
}

void World::Deactivate(Component* c) {
    if (!c->live) return;
    Hold hold;
    c->live = false;
    Unlist(c);
    c->OnDisable();
}

void World::ListForUpdates(Component* c) {
    if (c->runsUpdate && c->updateIndex < 0) {
        c->updateIndex = static_cast<int>(updaters.size());
        updaters.push_back(c);
    }
    if (c->runsLateUpdate && c->lateUpdateIndex < 0) {
        c->lateUpdateIndex = static_cast<int>(lateUpdaters.size());
        lateUpdaters.push_back(c);
    }
}

void World::Unlist(Component* c) {
    auto leave = [&](std::vector<Component*>& list, int& index) {
        if (index >= 0 && index < static_cast<int>(list.size()) && list[index] == c) {
            list[index] = nullptr;
            ++vacated;
        }
        index = -1;
    };
    leave(updaters, c->updateIndex);
    leave(lateUpdaters, c->lateUpdateIndex);
}

void World::PropagateActivity(GameObject* go) {
    Transform* parent = go->transform->parent_;
    go->activeInHierarchy_ = go->activeSelf_ && !go->destroying &&
                             (parent ? parent->gameObject->activeInHierarchy_ : true);
    for (auto& child : go->transform->children)
        PropagateActivity(child.get());
}

void World::Sync(GameObject* go) {
    // The whole subtree knows its activity before the first moment runs.
    PropagateActivity(go);
    if (deferDepth > 0) {
        NoteDeferred(go);
        return;
    }
    Hold hold;
    SyncMoments(go);
}

void World::SyncMoments(GameObject* go) {
    VisitChanging(go->components, [&](Component* c) { SyncComponent(c); });
    VisitChanging(go->transform->children, [&](GameObject* child) { SyncMoments(child); });
}

void World::SyncComponent(Component* c) {
    if (c->gameObject->activeInHierarchy_) {
        Activate(c);
        if (!c->enabled) Deactivate(c);
        return;
    }
    Deactivate(c);
    // Routines end with their object's activity, not with their component's enabled flag.
    StopRoutines(c);
}

void World::RunStarts() {
    // A Start may enable further components; they start in the same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i].get();
        if (!c || c->started || !c->live) continue;
        c->started = true;
        c->Start();
        if (c->live) ListForUpdates(c);
    }
    pendingStart.clear();
}

void World::RunUpdates() {
    // Joiners wait for the next frame.
    const std::size_t count = updaters.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = updaters[i]) c->Update();
}

void World::RunLateUpdates() {
    const std::size_t count = lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = lateUpdaters[i]) c->LateUpdate();
}

void World::CloseUpdateLists() {
    if (vacated == 0) return;
    auto close = [](std::vector<Component*>& list, int Component::*index) {
        std::size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->*index = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    };
    close(updaters, &Component::updateIndex);
    close(lateUpdaters, &Component::lateUpdateIndex);
    vacated = 0;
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
    go->transform->MarkPlacementStale();
    go->ownerScene = nullptr;
    return out;
}

void World::AddRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    go->ownerScene = scene;
    go->transform->parent_ = nullptr;
    scene->roots.push_back(std::move(go));
}

void World::MarkDestroying(GameObject* go) {
    go->destroying = true;
    go->activeInHierarchy_ = false;
    for (auto& child : go->transform->children)
        MarkDestroying(child.get());
}

void World::DisableTree(GameObject* go) {
    VisitChanging(go->components, [&](Component* c) {
        Deactivate(c);
        StopRoutines(c);
    });
    VisitChanging(go->transform->children, [&](GameObject* child) { DisableTree(child); });
}

void World::RunOnDestroy(GameObject* go) {
    VisitChanging(go->components, [](Component* c) {
        if (c->destroying) return;
        c->destroying = true;
        if (c->awoken) c->OnDestroy();
    });
    VisitChanging(go->transform->children, [&](GameObject* child) { RunOnDestroy(child); });
}

void World::MarkDeadTree(GameObject* go) {
    go->MarkDead();
    for (auto& c : go->components)
        c->MarkDead();
    for (auto& child : go->transform->children)
        MarkDeadTree(child.get());
}

void World::DestroyTree(GameObject* go) {
    // Like a deactivation first, top-down; then OnDestroy, top-down; Refs stay true until the
    // last moment has run. Objects made under the tree meanwhile go with it.
    MarkDestroying(go);
    DisableTree(go);
    RunOnDestroy(go);
    MarkDeadTree(go);
}

void World::DestroyNow(Object* obj) {
    if (!obj) return;
    Hold hold;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroying) return;
        DestroyTree(go);
        if (std::unique_ptr<GameObject> owned = Detach(go)) graveyard.push_back(std::move(owned));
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
    StopRoutines(c);
    if (c->awoken) c->OnDestroy();
    c->MarkDead();
    auto& list = c->gameObject->components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; });
    if (it == list.end()) return;
    graveyard.push_back(std::move(*it));
    list.erase(it);
}

void World::ProcessDestroyQueue() {
    // What an OnDestroy destroys in turn still goes this frame.
    while (true) {
        std::vector<Ref<Object>> due;
        std::erase_if(destroyQueue, [&](DelayedDestroy& d) {
            if (!d.target) return true;
            if (d.at > Time::timeAsDouble + 1e-9) return false;
            due.push_back(d.target);
            return true;
        });
        if (due.empty()) return;
        for (auto& r : due)
            if (r) DestroyNow(r.get());
    }
}

void World::KeepAcrossLoads(GameObject* go) {
    while (go->transform->parent_)
        go = go->transform->parent_->gameObject;
    if (go->destroying || go->ownerScene == persistent.get()) return;
    if (std::unique_ptr<GameObject> owned = Detach(go)) AddRoot(std::move(owned), persistent.get());
}

void World::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto fn = hooks[i].fn;
            fn();
        }
}

bool World::DestroyRoots(Scene& scene) {
    // Roots made or destroyed by the moments are caught by another pass.
    bool any = false;
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < scene.roots.size(); ++i) {
            GameObject* root = scene.roots[i].get();
            if (root->destroying) continue;
            DestroyTree(root);
            again = any = true;
        }
    }
    return any;
}

void World::LoadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    Hold hold;
    // Unload: every object not kept across loads gets OnDisable/OnDestroy; objects made
    // meanwhile belong to the old scene and go with it.
    DestroyRoots(*active);
    for (auto& root : active->roots) {
        root->ownerScene = nullptr;
        graveyard.push_back(std::move(root));
    }
    active = std::make_unique<Scene>();
    active->buildIndex = buildIndex;
    active->name = buildList[buildIndex].name;
    SceneManager::sceneBuilding.Invoke(SceneInfo{active->buildIndex, active->name});
    {
        DeferMoments defer;
        if (buildList[buildIndex].build) buildList[buildIndex].build();
    }
    SceneManager::sceneLoaded.Invoke(SceneInfo{active->buildIndex, active->name});
}

void World::FreeTheDead() {
    // Freeing runs no moments, but be safe should a destructor bury more.
    while (!graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard);
    }
}

void World::Clear() {
    {
        Hold hold;
        // Keep going while OnDestroy handlers make new objects somewhere.
        for (bool again = true; again;) {
            bool inActive = DestroyRoots(*active);
            bool inPersistent = DestroyRoots(*persistent);
            again = inActive || inPersistent;
        }
    }
    active = std::make_unique<Scene>();
    persistent = std::make_unique<Scene>();
    updaters.clear();
    lateUpdaters.clear();
    vacated = 0;
    pendingStart.clear();
    destroyQueue.clear();
    deferred.clear();
    pendingLoad = -1;
    pendingLoadDelayFrames = 0;
    deferDepth = 0;
    quitting = false;
}
