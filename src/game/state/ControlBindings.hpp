#pragma once
// The player's key and gamepad bindings kept in the preference store: read once at start-up
// over the defaults, written back after every change. A stored table that cannot be read
// leaves the defaults in place, and an action it gives a place that is no key or button keeps
// its default; both say so in the log and on the Controls screen. A key table written before
// the game knew the mouse wheel gives the wheel back to the actions it held unbound.
#include "engine/platform/InputMap.hpp"

#include <vector>

class ControlBindings {
  public:
    static void Install(std::vector<InputAction> defaults);
    // A stored table, or a place in it, could not be read at the last Install.
    static bool damaged() { return damaged_; }

  private:
    static void Load(BindingSlot slot);
    static void Save();
    static inline bool damaged_ = false;
    static inline EventToken saving;
};
