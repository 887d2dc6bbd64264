#pragma once
// The game's rebindable actions and where each one sits: a key, by its place on the keyboard
// (named as on a US layout: "W", "Left Shift", and MousePlaces for the mouse's buttons and wheel),
// and a gamepad button ("a", "start", "rightshoulder", "righttrigger": SDL's controller
// names). Places stay put whatever the keyboard layout; only their labels change. An empty
// place is unbound. One table for the window, the script runner and the tests.
#include "engine/core/Event.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct InputAction {
    // The Input button it holds while its key or pad button is down, e.g. "Jump".
    std::string name;
    // What the player reads on the controls screen.
    std::string label;
    std::string key;
    std::string padButton;
    // A move: holds this axis towards axisSign as well ("Vertical", +1 for forward).
    std::string axis;
    float axisSign = 0;
    // A second key that is not rebound and gives way when another action takes it.
    std::string altKey;
};

enum class BindingSlot { Key, PadButton };

// The mouse's places among the keys, and how each reads. A turn of the wheel is a press and a
// release of its place.
struct MousePlace {
    const char* place;
    const char* label;
};
inline constexpr MousePlace MousePlaces[] = {
    {"MouseLeft", "Left mouse"},  {"MouseRight", "Right mouse"},    {"MouseMiddle", "Middle mouse"},
    {"MouseWheelUp", "Wheel up"}, {"MouseWheelDown", "Wheel down"},
};

class InputMap {
  public:
    // The game's table; it becomes the current bindings as well.
    static void SetDefaults(std::vector<InputAction> actions);
    static const std::vector<InputAction>& Actions() { return Current(); }
    static const InputAction* Find(const std::string& action);

    // The action a place drives, or null.
    static const InputAction* ActionAt(BindingSlot slot, const std::string& place);
    // Puts an action on a place. An action already there takes this action's old place, so
    // nothing is lost in a clash. Gives the name of the action that moved, or empty.
    static std::string Bind(BindingSlot slot, const std::string& action, const std::string& place);
    static void ResetToDefaults();
    // Places by action name, as stored. False, changing nothing, when two actions would share
    // a place; actions it does not name keep their defaults, names it does not know are skipped.
    static bool Apply(BindingSlot slot, const std::map<std::string, std::string>& places);
    static std::map<std::string, std::string> Places(BindingSlot slot);
    // After every change of a binding.
    static inline Event<> OnChanged;

    // How a key's place reads on the keyboard in use ("Z" for "W" on a French layout). Set by
    // the app; while it is empty, or gives "", a key reads as its place.
    static inline std::function<std::string(const std::string& key)> keyLabel;
    static std::string KeyLabel(const std::string& key);
    static std::string PadLabel(const std::string& button);
    // Whether a key place exists (SDL's names for them, in the app). Set by the app; while it
    // is empty every short name is taken. MousePlaces are always known.
    static inline std::function<bool(const std::string& key)> keyExists;
    // A place a stored table may name: empty (unbound), or a key or pad button there is.
    static bool Known(BindingSlot slot, const std::string& place);
    // Longer names are no place at all (a stored table may hold anything).
    static constexpr std::size_t LongestPlace = 40;

    // How an unbound place reads.
    static constexpr const char* Unbound = "\u2014";

    // Rebinding: the next key (or pad button) pressed goes to `taker` instead of play or the
    // menus. Escape (the pad's Back) ends the wait with an empty place.
    static void Listen(BindingSlot slot, std::function<void(const std::string& place)> taker);
    static bool Listening(BindingSlot slot);
    static void StopListening();
    // A press while listening: true when it was taken.
    static bool Offer(BindingSlot slot, const std::string& place);

  private:
    static std::vector<InputAction>& Current();
};
