#pragma once
// One frame, in order: input (FrameBegin hooks) -> Start of components new this frame ->
// Update -> routines whose wait is over -> LateUpdate -> physics (Physics hooks) ->
// end-of-frame destruction -> pending scene load -> FrameEnd hooks (e.g. saving).
#include "engine/core/Time.hpp"

#include <cstdint>
#include <functional>

enum class FramePhase { Begin, Physics, End };

class Engine {
  public:
    // Runs one frame of realDeltaSeconds (clamped, then scaled by Time::timeScale).
    static void Step(float realDeltaSeconds);
    // Services (input, physics, the preference store) hook into fixed points of the frame.
    static std::uint64_t AddFrameHook(FramePhase phase, std::function<void()> hook);
    static void RemoveFrameHook(std::uint64_t id);
    // OnApplicationQuit to every component, then the FrameEnd hooks once more.
    static void Quit();
    static bool IsQuitting();
    // Frees every object and scene and resets the clocks; hooks and the build list stay.
    static void Reset();
    // Sets the clocks to `to`; what waits on them keeps its distance (a routine half way
    // through a two-second wait still has one second to go).
    static void MoveClocks(const Time::Clocks& to);
};
