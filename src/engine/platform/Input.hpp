#pragma once
// Named axes and buttons, fed by whoever drives the frame (window, script runner, bot, tests).
// What is fed between two frames is what the next frame sees: a press and release between
// frames still gives that frame a GetButtonDown and a GetButtonUp.
#include "engine/core/Math.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>

// Everything the game can read of the input in one frame.
struct InputFrame {
    std::map<std::string, float> axes; // as GetAxis gives them (held value and this frame's delta)
    std::set<std::string> buttons, buttonsDown, buttonsUp; // held, pressed, released
    std::set<std::string> keys, keysDown;
    Vector2 mouse;
    bool operator==(const InputFrame&) const = default;
};

class Input {
  public:
    // Game side.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Keys by name ("Escape", "R", "F12"), the same names the window maps from.
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static Vector2 mousePosition(); // screen pixels, origin bottom-left

    // A touch screen is in use (the app saw a finger, or the device is one): what the game
    // tells of its controls speaks of thumbs, not keys. Set by the app.
    static inline bool touchScreen = false;

    // Driver side.
    static void SetAxis(const std::string& name, float value);      // held until changed
    static void AddAxisDelta(const std::string& name, float delta); // for the next frame only
    static void SetButton(const std::string& name, bool down);
    static void SetKey(const std::string& key, bool down);
    static void SetMousePosition(Vector2 position);
    // Releases everything (focus lost, scene reset in tests).
    static void ResetAll();

    // What this frame reads, and putting in what another run's frame read (a replay).
    static InputFrame Frame();
    static void ReplaceFrame(const InputFrame& frame);
    // `settled` runs once each frame's input is settled, before anything reads it (null: none).
    static void OnFrameSettled(std::function<void()> settled);
};
