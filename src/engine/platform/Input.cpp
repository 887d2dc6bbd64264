/*
 * Gathers input as it arrives and hands it to the game frame by frame. Presses, releases and axis
 * deltas wait in pending sets until a hook at the frame's Begin phase moves them to the ones the
 * getters read; held states, axis values and the mouse position are seen as soon as they are set.
 * Everything sits in one state, created together with its hook on first use.
 */
#include "engine/platform/Input.hpp"

#include "engine/core/Engine.hpp"

#include <map>
#include <set>

namespace {
struct Edges {
    std::set<std::string> held, downSinceFrame, upSinceFrame, down, up;
    void Set(const std::string& name, bool isDown) {
        // Only a real change makes an edge, so a repeated press adds nothing. A press and release
        // between frames leaves the name in both pending sets but not in `held`.
        if (isDown && !held.count(name)) {
            held.insert(name);
            downSinceFrame.insert(name);
        } else if (!isDown && held.count(name)) {
            held.erase(name);
            upSinceFrame.insert(name);
        }
    }
    void BeginFrame() {
        down = std::move(downSinceFrame);
        up = std::move(upSinceFrame);
        // A moved-from set is valid but not sure to be empty, and a leftover name would be an edge
        // again next frame.
        downSinceFrame.clear();
        upSinceFrame.clear();
    }
    // Held this frame, or pressed and released since the last one.
    bool IsHeld(const std::string& name) const { return held.count(name) || down.count(name); }
};

struct InputState {
    std::function<void()> settled;
    std::map<std::string, float> axes, pendingDeltas, frameDeltas;
    Edges buttons, keys;
    Vector2 mouse;
};

InputState& State() {
    // Never freed, so the pointer the hook captured stays good until the process ends.
    static InputState* state = [] {
        auto* s = new InputState;
        Engine::AddFrameHook(FramePhase::Begin, [s] {
            s->frameDeltas = std::move(s->pendingDeltas);
            s->pendingDeltas.clear();
            s->buttons.BeginFrame();
            s->keys.BeginFrame();
            // Last, so the callback sees this frame's edges and deltas and can still replace them
            // through ReplaceFrame.
            if (s->settled) s->settled();
        });
        return s;
    }();
    return *state;
}
} // namespace

// The sum is not clamped: 1 held plus deltas of 0.5 and 0.25 reads 1.75.
float Input::GetAxis(const std::string& name) {
    auto& s = State();
    float v = 0;
    if (auto it = s.axes.find(name); it != s.axes.end()) v += it->second;
    if (auto it = s.frameDeltas.find(name); it != s.frameDeltas.end()) v += it->second;
    return v;
}

bool Input::GetButton(const std::string& name) {
    return State().buttons.IsHeld(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return State().buttons.down.count(name) > 0;
}
bool Input::GetButtonUp(const std::string& name) {
    return State().buttons.up.count(name) > 0;
}
bool Input::GetKey(const std::string& key) {
    return State().keys.IsHeld(key);
}
bool Input::GetKeyDown(const std::string& key) {
    return State().keys.down.count(key) > 0;
}
Vector2 Input::mousePosition() {
    return State().mouse;
}

void Input::SetAxis(const std::string& name, float value) {
    State().axes[name] = value;
}
void Input::AddAxisDelta(const std::string& name, float delta) {
    State().pendingDeltas[name] += delta;
}
void Input::SetButton(const std::string& name, bool down) {
    State().buttons.Set(name, down);
}
void Input::SetKey(const std::string& key, bool down) {
    State().keys.Set(key, down);
}
void Input::SetMousePosition(Vector2 position) {
    State().mouse = position;
}

// Releases go through Set, so the next frame still reports each held button as up. The loops walk
// copies because Set erases from `held`. Deltas already handed to the current frame stay readable
// until the next one begins.
void Input::ResetAll() {
    auto& s = State();
    for (auto name : std::set<std::string>(s.buttons.held))
        s.buttons.Set(name, false);
    for (auto name : std::set<std::string>(s.keys.held))
        s.keys.Set(name, false);
    s.axes.clear();
    s.pendingDeltas.clear();
}

void Input::OnFrameSettled(std::function<void()> settled) {
    // Made now, so its hook runs from the next frame on.
    State().settled = std::move(settled);
}

InputFrame Input::Frame() {
    auto& s = State();
    InputFrame f;
    for (const auto& [name, value] : s.axes)
        f.axes[name] = value;
    for (const auto& [name, value] : s.frameDeltas)
        f.axes[name] += value;
    // An axis set to 0 and one never set both read 0; dropping zeros makes their frames compare
    // equal.
    std::erase_if(f.axes, [](const auto& axis) { return axis.second == 0.0f; });
    for (const std::string& name : s.buttons.held)
        f.buttons.insert(name);
    // The same rule as IsHeld: a tap that ended before the frame began counts as held in it.
    f.buttons.insert(s.buttons.down.begin(), s.buttons.down.end());
    f.buttonsDown = s.buttons.down;
    f.buttonsUp = s.buttons.up;
    f.keys = s.keys.held;
    f.keys.insert(s.keys.down.begin(), s.keys.down.end());
    f.keysDown = s.keys.down;
    f.mouse = s.mouse;
    return f;
}

// The frame's axes already include its deltas, so frameDeltas is emptied or they would count
// twice. Pending edges are left for the next frame. InputFrame has no key releases, hence the
// cleared keys.up.
void Input::ReplaceFrame(const InputFrame& f) {
    auto& s = State();
    s.axes = f.axes;
    s.frameDeltas.clear();
    s.buttons.held = f.buttons;
    s.buttons.down = f.buttonsDown;
    s.buttons.up = f.buttonsUp;
    s.keys.held = f.keys;
    s.keys.down = f.keysDown;
    s.keys.up.clear();
    s.mouse = f.mouse;
}
