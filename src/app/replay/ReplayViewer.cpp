/*
 * Drives a ReplayPlayback inside a GameSession, both made afresh by Restart. Advance turns real
 * time into recorded frames, while Seek steps frames without waiting for time and restarts to go
 * back, since a playback only moves forward. While a problem from Begin stands, neither does
 * anything and Status shows only that.
 */
#include "app/replay/ReplayViewer.hpp"

#include "app/autoplay/AutoplayReport.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
std::string Clock(double seconds) {
    // The fraction is dropped: 75.9 seconds shows as 1:15.
    const auto whole = static_cast<long>(std::max(0.0, seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}
} // namespace

ReplayViewer::ReplayViewer(const AppOptions& options_, Replay replay_)
    : options(options_), replay(std::move(replay_)) {
    Restart();
}

ReplayViewer::~ReplayViewer() {
    playback.reset();
    session.reset();
}

// The order matters: the old playback takes its hooks off before the engine is reset, and the new
// one needs the session made before Begin steps the game.
void ReplayViewer::Restart() {
    playback.reset();
    session.reset();
    Engine::Reset();
    EventSystem::Reset();
    Input::ResetAll();
    clock = {};
    // The taps were aimed at the screen the mission was played on.
    Screen::width = replay.screenWidth;
    Screen::height = replay.screenHeight;
    session = std::make_unique<GameSession>(options, replay);
    playback = std::make_unique<ReplayPlayback>(replay);
    problem = playback->Begin();
}

void ReplayViewer::Advance(float realSeconds) {
    if (!problem.empty() || paused) return;
    for (int steps = clock.StepsFor(realSeconds * Speed()); steps > 0; --steps)
        if (!playback->StepFrame()) break;
}

void ReplayViewer::Faster() {
    speed = std::min(speed + 1, Speeds.size() - 1);
}

void ReplayViewer::Slower() {
    // speed is unsigned, so lowering 0 would wrap far past the end of Speeds.
    speed = speed > 0 ? speed - 1 : 0;
}

double ReplayViewer::Seconds() const {
    // Counted in play steps, not recorded deltas, so Seek's division leads back to the same frame.
    return playback ? playback->FrameIndex() * double{PlayStepSeconds} : 0;
}

void ReplayViewer::Seek(double seconds) {
    if (!problem.empty()) return;
    const auto target = static_cast<std::size_t>(
        std::clamp(std::round(seconds / PlayStepSeconds), 0.0, double(replay.frames.size())));
    if (target < playback->FrameIndex()) Restart();
    // Restart may have set a problem, so it is checked again here.
    while (problem.empty() && playback->FrameIndex() < target && playback->StepFrame()) {
    }
}

std::string ReplayViewer::Status() const {
    if (!problem.empty()) return "replay: " + problem;
    char speedText[16];
    std::snprintf(speedText, sizeof speedText, "%gx", static_cast<double>(Speed()));
    return "replay " + LevelOfScene(replay.level) + "  " + Clock(Seconds()) + " / " +
           Clock(Length()) + "  " + speedText + (paused ? "  paused" : "") +
           (AtEnd() ? "  (end)" : "") + (InStep() ? "" : "  (play parted from the recording)");
}
