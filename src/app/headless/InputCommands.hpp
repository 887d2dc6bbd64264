#pragma once
// The runner's commands on the keyboard and gamepads: press, release, tap, key-layout, pad,
// pad-press, pad-release and pad-axis. They take the window's path through an InputRouter;
// keys are named by their label on the script's keyboard layout (US until key-layout).
// Each prints its answer and gives the failure, or empty.
#include "app/headless/ScriptCommand.hpp"
#include "app/input/KeyboardLayout.hpp"
#include "engine/ui/InputRouter.hpp"

#include <ostream>
#include <string>

class InputCommands {
  public:
    explicit InputCommands(std::ostream& out);
    ~InputCommands();
    InputCommands(const InputCommands&) = delete;
    InputCommands& operator=(const InputCommands&) = delete;

    std::string Key(const ScriptCommand& c);
    std::string Layout(const ScriptCommand& c);
    std::string Pad(const ScriptCommand& c);
    std::string PadAxis(const ScriptCommand& c);
    // Before each frame, as the window does.
    void Tick(float seconds) { router.Tick(seconds); }

  private:
    std::ostream& out;
    InputRouter router;
    const KeyboardLayout* layout;
};
