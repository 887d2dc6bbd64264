#pragma once
// The engine's bookkeeping behind GameObject, Component, SceneManager and Engine.
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class World {
public:
    static World& Get();

    // Scenes: the active one and the one holding objects kept across loads.
    std::unique_ptr<Scene> active = std::make_unique<Scene>();
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>();
    std::vector<SceneEntry> buildList;
    int pendingLoad = -1;
    int pendingLoadDelayFrames = 0;
    // While a builder runs, moments wait until the whole scene is laid out.
    int deferDepth = 0;
    bool quitting = false;

    std::vector<Component*> liveComponents;
    std::vector<Ref<Component>> pendingStart;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> destroyQueue;

    struct Hook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks;
    std::uint64_t nextHookId = 1;

    // Brings the moments of a subtree in line with its activity.
    void Sync(GameObject* go);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void Unlist(Component* c);
    void RunStarts();
    void DestroyNow(Object* obj);
    void DestroyTree(GameObject* go, bool runMoments);
    void ProcessDestroyQueue();
    void LoadNow(int buildIndex);
    void RunHooks(FramePhase phase);
    void Clear();

    // Takes a root or child out of its owner, handing back ownership.
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void AddRoot(std::unique_ptr<GameObject> go, Scene* scene);
    Scene* SceneForNewObjects() { return active.get(); }

    template <class F> void ForEachRoot(F&& f) {
        for (Scene* s : {persistent.get(), active.get()})
            for (std::size_t i = 0; i < s->roots.size(); ++i) f(s->roots[i].get());
    }
};

// Defers Awake/OnEnable while a tree is being laid out; the moments run when the
// outermost scope ends, once every field is set.
class DeferMoments {
public:
    DeferMoments() { ++World::Get().deferDepth; }
    ~DeferMoments();
    DeferMoments(const DeferMoments&) = delete;
    DeferMoments& operator=(const DeferMoments&) = delete;
};
