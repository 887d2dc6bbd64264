#pragma once
// Where a press goes: to a rebind that waits for one, else to the menus while they are up
// (the pointer is free), else to play. Menus use the arrows, Tab, Enter and Escape, and on a
// gamepad the D-pad, the left stick, A, B and Start; a press the menus have no use for (Escape
// on the briefing) goes on to play, so it still pauses. The window and the script runner each
// own one.
#include "engine/platform/InputDevices.hpp"

#include <set>
#include <string>

class InputRouter {
  public:
    // How far the left stick leans before it moves the focus, and how often it moves again
    // while it stays there.
    static constexpr float StickNavigate = 0.5f;
    static constexpr float FirstRepeatSeconds = 0.4f;
    static constexpr float RepeatSeconds = 0.15f;

    // Play has the pointer: the look camera locked it.
    static bool InPlay();

    void Key(const std::string& place, bool down);
    void PadButton(const std::string& button, bool down);
    // Sticks as InputDevices takes them; a trigger past half way presses its pad button.
    void PadAxis(const std::string& axis, float value);
    // Before each frame: the held stick moves the menu focus again.
    void Tick(float realDeltaSeconds);
    void ReleaseAll();
    void ReleasePad();

    InputDevices& devices() { return devices_; }

  private:
    bool MenuKey(const std::string& place);
    bool MenuPadButton(const std::string& button);
    // A press the rebind or the menus took; its release is theirs too.
    bool Took(const std::string& place, bool down, bool taken);

    InputDevices devices_;
    std::set<std::string> taken;
    std::set<std::string> triggersDown;
    Vector2 stickWay;
    float repeatIn = 0;
};
