#pragma once
// Keyboard, mouse buttons and gamepads to the game's Input, through the InputMap: a place held
// holds its action's button (and its move axis); the left stick moves ("Horizontal",
// "Vertical"), the right stick looks ("Pad X", "Pad Y", in [-1, 1] after its dead zone and
// response curve); a trigger is a pad button ("righttrigger") once pulled past half way. The
// window and the script runner each feed one (through InputRouter), so a script presses
// exactly what a player presses.
#include "engine/core/Math.hpp"

#include <map>
#include <set>
#include <string>

struct InputAction;

class InputDevices {
  public:
    // The share of a stick's travel that counts as resting.
    static constexpr float DeadZone = 0.2f;
    // How far a trigger is pulled before it counts as pressed.
    static constexpr float TriggerPress = 0.5f;

    // A key or mouse button by its place ("W", "MouseLeft"). Also holds the key itself
    // (Input::SetKey) for code that asks for keys by place.
    void Key(const std::string& place, bool down);
    void PadButton(const std::string& button, bool down);
    // "leftx", "lefty", "rightx", "righty" in [-1, 1], y up.
    void PadAxis(const std::string& axis, float value);
    // Lets go of everything held (focus lost, a pad unplugged).
    void ReleaseAll();
    void ReleasePad();

    bool IsHeld(const std::string& place) const { return keys.count(place) > 0; }
    // The left stick after its dead zone, for menus that move a focus with it.
    Vector2 LeftStick() const { return Shaped(left, 1); }

    // A stick's position past its dead zone, rescaled to reach 1 again and bent by the power
    // of its response curve (1 straight, 2 gentle near the centre for fine aim).
    static Vector2 Shaped(Vector2 stick, float curve);

  private:
    void Refresh(bool moves);
    bool Holds(const InputAction& action) const;
    std::set<std::string> keys, buttons;
    // Actions whose button this has pressed.
    std::set<std::string> held;
    Vector2 left, right;
};
