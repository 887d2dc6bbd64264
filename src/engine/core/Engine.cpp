/*
 * Drives the engine's main loop on static state: the World singleton, the routine scheduler and
 * the Time clocks. Step moves the clocks first, so the hooks, component moments and routines it
 * then runs read the new frame's times. Quit, Reset and MoveClocks work on that same state outside
 * the normal frame.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace {
void AdvanceClocks(float realDelta) {
    // With a maximum of 0.1 and a timeScale of 0.5, a two-second stall adds 0.1 to unscaled time
    // and 0.05 to scaled time; negative input counts as zero.
    float unscaled = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    float scale = std::max(0.0f, Time::timeScale);
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * scale;
    Time::unscaledTimeAsDouble += unscaled;
    Time::timeAsDouble += static_cast<double>(unscaled) * scale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    // Closes a fifth of the gap each frame: from 0.010 towards 0.020 gives 0.012. Frame 0 has no
    // history, so the count must rise only afterwards.
    Time::smoothDeltaTime =
        Time::frameCount == 0
            ? Time::deltaTime
            : Time::smoothDeltaTime + (Time::deltaTime - Time::smoothDeltaTime) * 0.2f;
    ++Time::frameCount;
}

} // namespace

void Engine::Step(float realDeltaSeconds) {
    World& w = World::Get();
    World::Hold hold;
    AdvanceClocks(realDeltaSeconds);
    w.RunHooks(FramePhase::Begin);
    w.RunStarts();
    w.RunUpdates();
    RoutineScheduler::Get().Tick();
    w.RunLateUpdates();
    w.RunHooks(FramePhase::Physics);
    w.ProcessDestroyQueue();
    if (w.pendingLoad >= 0) {
        // A delay of 2 lets two frames pass here and loads in the third.
        if (w.pendingLoadDelayFrames > 0) {
            --w.pendingLoadDelayFrames;
        } else {
            int index = w.pendingLoad;
            // Cleared before loading, so that an index requested during LoadNow is not wiped.
            w.pendingLoad = -1;
            w.LoadNow(index);
        }
    }
    w.CloseUpdateLists();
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

void Engine::Quit() {
    World& w = World::Get();
    if (w.quitting) return;
    w.quitting = true;
    World::Hold hold;
    // Everyone who is running when the quit begins hears it, whatever the handlers change.
    std::vector<Ref<Component>> running;
    w.ForEachRoot([&](GameObject* root) {
        for (Component* c : root->GetComponentsInChildren<Component>())
            if (c->isActiveAndEnabled()) running.emplace_back(c);
    });
    // Checked again at its turn: a component that an earlier handler disabled is skipped.
    for (auto& ref : running)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
    w.RunHooks(FramePhase::End);
}

void Engine::MoveClocks(const Time::Clocks& to) {
    const Time::Clocks from = Time::Save();
    // The shifts need the old clocks, so this precedes Restore. Going from time 10 to 4 shifts by
    // -6.
    RoutineScheduler::Get().MoveWaits(to.time - from.time, to.unscaledTime - from.unscaledTime,
                                      to.frameCount - from.frameCount);
    Time::Restore(to);
}

bool Engine::IsQuitting() {
    return World::Get().quitting;
}

void Engine::Reset() {
    World& w = World::Get();
    w.Clear();
    RoutineScheduler::Get().Clear();
    Time::time = Time::unscaledTime = Time::deltaTime = Time::unscaledDeltaTime =
        Time::smoothDeltaTime = 0;
    Time::timeAsDouble = Time::unscaledTimeAsDouble = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
}
