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

    // Started, enabled components with an Update / LateUpdate of their own, in the order they
    // joined. A leaver's slot goes null and the lists close up at the end of the frame, so a
    // moment may enable, disable or destroy anything while the lists are walked.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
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

    // Objects destroyed while engine code up the stack may still point at them are freed
    // once the outermost Hold ends; until then they are dead (every Ref reads false).
    class Hold {
      public:
        Hold() : world(World::Get()) { ++world.holdDepth; }
        ~Hold() {
            if (--world.holdDepth == 0) world.FreeTheDead();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        World& world;
    };

    // Brings the moments of a subtree in line with its activity (later, inside DeferMoments).
    void Sync(GameObject* go);
    // Awake once on an active object, then OnEnable if enabled.
    void Activate(Component* c);
    void Deactivate(Component* c);
    void Unlist(Component* c);
    // Remembers an object whose moments a DeferMoments scope holds back.
    void NoteDeferred(GameObject* go);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CloseUpdateLists();

    void DestroyNow(Object* obj);
    void ProcessDestroyQueue();
    void KeepAcrossLoads(GameObject* go);
    void LoadNow(int buildIndex);
    void RunHooks(FramePhase phase);
    void Clear();

    // Takes a root or child out of its owner, handing back ownership.
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void AddRoot(std::unique_ptr<GameObject> go, Scene* scene);
    Scene* SceneForNewObjects() { return active.get(); }

    template <class F> void ForEachRoot(F&& f) {
        for (Scene* s : {persistent.get(), active.get()})
            for (std::size_t i = 0; i < s->roots.size(); ++i)
                f(s->roots[i].get());
    }

  private:
    friend class DeferMoments;

    void PropagateActivity(GameObject* go);
    void SyncMoments(GameObject* go);
    void SyncComponent(Component* c);
    void ListForUpdates(Component* c);
    void FlushDeferred();
    void DestroyTree(GameObject* go);
    void MarkDestroying(GameObject* go);
    void DisableTree(GameObject* go);
    void RunOnDestroy(GameObject* go);
    void MarkDeadTree(GameObject* go);
    bool DestroyRoots(Scene& scene);
    void FreeTheDead();

    std::vector<Ref<GameObject>> deferred;
    std::vector<std::unique_ptr<Object>> graveyard;
    int holdDepth = 0;
    std::size_t vacated = 0; // null slots in the update lists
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
