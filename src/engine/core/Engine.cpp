#include "engine/core/Engine.hpp"

#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace {
void AdvanceClocks(float realDelta) {
    float unscaled = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    float scale = std::max(0.0f, Time::timeScale);
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * scale;
    Time::unscaledTimeAsDouble += unscaled;
    Time::timeAsDouble += static_cast<double>(unscaled) * scale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::smoothDeltaTime =
        Time::frameCount == 0 ? Time::deltaTime : Time::smoothDeltaTime + (Time::deltaTime - Time::smoothDeltaTime) * 0.2f;
    ++Time::frameCount;
}

} // namespace

// Friend access to the component's private moments bookkeeping.
class FrameRunner {
public:
    static void UpdateAll(World& w) {
        auto& list = w.liveComponents;
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (c && c->started && c->wantsUpdate) c->Update();
        }
    }
    static void LateUpdateAll(World& w) {
        auto& list = w.liveComponents;
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (c && c->started && c->wantsLateUpdate) c->LateUpdate();
        }
    }
    static void CompactLiveList(World& w) {
        auto& list = w.liveComponents;
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[out] = list[i];
            list[out]->listIndex = static_cast<int>(out);
            ++out;
        }
        list.resize(out);
    }
};

void Engine::Step(float realDeltaSeconds) {
    World& w = World::Get();
    AdvanceClocks(realDeltaSeconds);
    w.RunHooks(FramePhase::Begin);
    w.RunStarts();
    FrameRunner::UpdateAll(w);
    RoutineScheduler::Get().Tick();
    FrameRunner::LateUpdateAll(w);
    w.RunHooks(FramePhase::Physics);
    w.ProcessDestroyQueue();
    if (w.pendingLoad >= 0) {
        if (w.pendingLoadDelayFrames > 0) {
            --w.pendingLoadDelayFrames;
        } else {
            int index = w.pendingLoad;
            w.pendingLoad = -1;
            w.LoadNow(index);
        }
    }
    FrameRunner::CompactLiveList(w);
    w.RunHooks(FramePhase::End);
}

std::uint64_t Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    World& w = World::Get();
    w.hooks.push_back({w.nextHookId, phase, std::move(hook)});
    return w.nextHookId++;
}

void Engine::RemoveFrameHook(std::uint64_t id) {
    std::erase_if(World::Get().hooks, [&](const World::Hook& h) { return h.id == id; });
}

namespace {
void QuitTree(GameObject* go) {
    for (std::size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
    for (int i = 0; i < go->transform->childCount(); ++i) QuitTree(go->transform->GetChild(i)->gameObject);
}
} // namespace

void Engine::Quit() {
    World& w = World::Get();
    if (w.quitting) return;
    w.quitting = true;
    w.ForEachRoot([](GameObject* root) { QuitTree(root); });
    w.RunHooks(FramePhase::End);
}

bool Engine::IsQuitting() { return World::Get().quitting; }

void Engine::Reset() {
    World& w = World::Get();
    w.Clear();
    RoutineScheduler::Get().Clear();
    Time::time = Time::unscaledTime = Time::deltaTime = Time::unscaledDeltaTime = Time::smoothDeltaTime = 0;
    Time::timeAsDouble = Time::unscaledTimeAsDouble = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
}
