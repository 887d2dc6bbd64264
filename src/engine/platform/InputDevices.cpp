/*
 * Tracks which keys and pad buttons are down and where the sticks are, and turns that into action
 * buttons and axes. Every change of a key or button ends in Refresh, which recomputes all actions
 * from the tracked state instead of adjusting one. An action bound to both a key and a pad button
 * therefore stays held until both are released. The right stick bypasses Refresh and writes its
 * own axes.
 */
#include "engine/platform/InputDevices.hpp"

#include "engine/platform/Input.hpp"
#include "engine/platform/InputMap.hpp"

#include <algorithm>
#include <cmath>

Vector2 InputDevices::Shaped(Vector2 stick, float curve) {
    const float length = std::min(1.0f, stick.magnitude());
    if (length <= DeadZone) return Vector2::zero();
    // With the dead zone at 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and curve 2 bends
    // that to 0.25. The direction is kept, and a corner position such as (1, 1) comes out with
    // length 1.
    const float reach = std::pow((length - DeadZone) / (1 - DeadZone), curve);
    return stick * (reach / stick.magnitude());
}

void InputDevices::Key(const std::string& place, bool down) {
    if (down)
        keys.insert(place);
    else
        keys.erase(place);
    Input::SetKey(place, down);
    const InputAction* action = InputMap::ActionAt(BindingSlot::Key, place);
    // Move axes are rewritten only when this place belongs to an action with an axis, so other
    // keys leave values set by another source alone.
    Refresh(action && !action->axis.empty());
}

void InputDevices::PadButton(const std::string& button, bool down) {
    if (down)
        buttons.insert(button);
    else
        buttons.erase(button);
    const InputAction* action = InputMap::ActionAt(BindingSlot::PadButton, button);
    Refresh(action && !action->axis.empty());
}

void InputDevices::PadAxis(const std::string& axis, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    if (axis == "leftx") left.x = value;
    if (axis == "lefty") left.y = value;
    if (axis == "rightx") right.x = value;
    if (axis == "righty") right.y = value;
    if (axis == "rightx" || axis == "righty") {
        // Squared: small tilts aim finely, a full tilt still turns at full speed.
        const Vector2 look = Shaped(right, 2);
        Input::SetAxis("Pad X", look.x);
        Input::SetAxis("Pad Y", look.y);
    }
    if (axis == "leftx" || axis == "lefty") Refresh(true);
}

void InputDevices::ReleaseAll() {
    // Loops over a copy because Key erases from keys.
    for (const std::string& key : std::set<std::string>(keys))
        Key(key, false);
    ReleasePad();
}

void InputDevices::ReleasePad() {
    buttons.clear();
    left = right = Vector2::zero();
    Input::SetAxis("Pad X", 0);
    Input::SetAxis("Pad Y", 0);
    // Actions still held by a key stay pressed, and the move axes are rebuilt from the keys alone.
    Refresh(true);
}

bool InputDevices::Holds(const InputAction& action) const {
    if (keys.count(action.key) || buttons.count(action.padButton)) return true;
    // An alternative key counts only while ActionAt still resolves it to this action, so another
    // action bound to that key takes it over. The test compares addresses, so action must be the
    // map's own element.
    return keys.count(action.altKey) &&
           InputMap::ActionAt(BindingSlot::Key, action.altKey) == &action;
}

void InputDevices::Refresh(bool moves) {
    std::map<std::string, float> axes;
    for (const InputAction& action : InputMap::Actions()) {
        const bool holds = Holds(action);
        // Only what changed: touch controls and the bot hold the same buttons.
        if (holds != (held.count(action.name) > 0)) {
            if (holds)
                held.insert(action.name);
            else
                held.erase(action.name);
            Input::SetButton(action.name, holds);
        }
        // Adds 0 for an action not held, so that its axis still gets an entry and returns to 0 on
        // release. Opposite directions held together cancel out.
        if (!action.axis.empty()) axes[action.axis] += holds ? action.axisSign : 0.0f;
    }
    if (!moves) return;
    const Vector2 stick = Shaped(left, 1);
    axes["Horizontal"] += stick.x;
    axes["Vertical"] += stick.y;
    // A key and the stick can add up past full: 1 + 0.5 is sent as 1.
    for (const auto& [axis, value] : axes)
        Input::SetAxis(axis, std::clamp(value, -1.0f, 1.0f));
}
