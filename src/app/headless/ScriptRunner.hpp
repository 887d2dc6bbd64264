#pragma once
// Runs a parsed headless script against the live game, one command at a time, at fixed
// 1/60 s frames. Every command prints its answer; the first failure prints `line N: ...`
// and ends the run. The run also ends when the game itself quits (Application::Quit).
#include "app/PlayStep.hpp"
#include "app/headless/InputCommands.hpp"
#include "app/headless/KitCommands.hpp"
#include "app/headless/ScriptParser.hpp"
#include "app/headless/UiCommands.hpp"

#include <functional>
#include <ostream>
#include <string>

class CapturingLogSink;

class ScriptRunner {
  public:
    static constexpr float FrameSeconds = PlayStepSeconds;
    // Renders the current frame into a PNG file; gives the failure, or empty.
    using ShotTaker = std::function<std::string(const std::string& path)>;

    // `log` is the capture that has been listening since start-up.
    ScriptRunner(std::ostream& out, CapturingLogSink& log, ShotTaker takeShot);

    // 0 when every command went well (or the script quit), 1 at the first failure.
    int Run(const ParsedScript& script);

  private:
    // The failure, or empty.
    std::string Execute(const ScriptCommand& c);
    std::string Frames(int count);
    std::string Wait(float seconds);
    std::string PrefGet(const std::string& key);
    std::string Prefs();
    std::string Log();
    void Step();

    std::ostream& out;
    CapturingLogSink& log;
    ShotTaker takeShot;
    InputCommands input;
    UiCommands ui;
    KitCommands kit;
    bool quit = false;
};
