/*
 * Builds the default action list that rebinding starts from. Press fills in a plain key-and-button
 * action, and Move builds on it for the four directions, adding a stick axis and an arrow key. The
 * order of the list is the order the controls screen shows.
 */
#include "game/data/DefaultControls.hpp"

#include <string>

namespace {
// Leaves the axis, its sign and the second key at their defaults, so only Move's actions answer to
// a stick.
InputAction Press(std::string name, std::string label, std::string key, std::string pad) {
    InputAction action;
    action.name = std::move(name);
    action.label = std::move(label);
    action.key = std::move(key);
    action.padButton = std::move(pad);
    return action;
}

// The left stick moves as well; the arrows too, until the player gives one of them away.
InputAction Move(std::string name, std::string label, std::string key, std::string axis, float sign,
                 std::string arrow) {
    // The pad button stays empty because the stick's axis does that job.
    InputAction action = Press(std::move(name), std::move(label), std::move(key), "");
    action.axis = std::move(axis);
    // Opposite directions share an axis and differ by sign: W is Vertical +1, S is Vertical -1.
    action.axisSign = sign;
    action.altKey = std::move(arrow);
    return action;
}
} // namespace

std::vector<InputAction> DefaultControls() {
    std::vector<InputAction> actions = {
        Move("MoveForward", "Move forward", "W", "Vertical", 1, "Up"),
        Move("MoveBack", "Move back", "S", "Vertical", -1, "Down"),
        Move("MoveLeft", "Move left", "A", "Horizontal", -1, "Left"),
        Move("MoveRight", "Move right", "D", "Horizontal", 1, "Right"),
        Press("Jump", "Jump", "Space", "a"),
        Press("Sprint", "Sprint", "Left Shift", "leftstick"),
        Press("Crouch", "Crouch", "Left Ctrl", "b"),
        Press("Fire1", "Fire", "MouseLeft", "righttrigger"),
        Press("Fire2", "Aim", "MouseRight", "lefttrigger"),
        Press("Reload", "Reload", "R", "x"),
        Press("Heal", "Heal", "H", "y"),
    };
    // Gives Weapon1 to Weapon6 on keys 1 to 6, without pad buttons; a gamepad steps through
    // weapons with the shoulder buttons below.
    for (int slot = 1; slot <= 6; ++slot)
        actions.push_back(Press("Weapon" + std::to_string(slot), "Weapon " + std::to_string(slot),
                                std::to_string(slot), ""));
    actions.push_back(Press("NextWeapon", "Next weapon", "MouseWheelUp", "rightshoulder"));
    actions.push_back(Press("PreviousWeapon", "Previous weapon", "MouseWheelDown", "leftshoulder"));
    actions.push_back(Press("Pause", "Pause", "Escape", "start"));
    return actions;
}
