#pragma once
// Keys, by SDL key name, to the game's axes and buttons. The window and the script runner
// both feed keys through here, so a script presses exactly what a player presses. The mouse
// buttons come in as the names "MouseLeft" and "MouseRight".
#include <set>
#include <string>

class KeyBindings {
  public:
    // Also sets the key itself (Input::SetKey) for code that asks for keys by name.
    void SetKey(const std::string& keyName, bool down);
    // Lets go of everything held (the window lost focus).
    void ReleaseAll();
    bool IsHeld(const std::string& keyName) const { return held.count(keyName) > 0; }
    // The button a key stands for ("Jump" for "Space"), or empty.
    static std::string ButtonFor(const std::string& keyName);

  private:
    void UpdateMoveAxes() const;
    float AxisFrom(const char* positive, const char* positiveAlt, const char* negative,
                   const char* negativeAlt) const;
    std::set<std::string> held;
};
