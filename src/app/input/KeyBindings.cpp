/*
 * Feeds key changes into Input as keys, buttons and movement axes. SetKey is the single way in,
 * and the set of held keys it maintains is what the axes are worked out from and what ReleaseAll
 * empties.
 */
#include "app/input/KeyBindings.hpp"

#include "engine/platform/Input.hpp"

#include <map>

namespace {
const std::map<std::string, std::string>& Buttons() {
    static const std::map<std::string, std::string> buttons = {
        {"MouseLeft", "Fire1"}, {"MouseRight", "Fire2"}, {"Space", "Jump"}, {"R", "Reload"},
        {"Escape", "Pause"},    {"H", "Heal"},           {"1", "Weapon1"},  {"2", "Weapon2"},
        {"3", "Weapon3"},       {"4", "Weapon4"},        {"5", "Weapon5"},  {"6", "Weapon6"},
    };
    return buttons;
}

bool IsMoveKey(const std::string& key) {
    static const std::set<std::string> keys = {"W", "A", "S", "D", "Up", "Down", "Left", "Right"};
    return keys.count(key) > 0;
}
} // namespace

std::string KeyBindings::ButtonFor(const std::string& keyName) {
    auto it = Buttons().find(keyName);
    return it == Buttons().end() ? std::string() : it->second;
}

void KeyBindings::SetKey(const std::string& keyName, bool down) {
    // The held set must change before UpdateMoveAxes runs, as the axes are computed from it.
    if (down)
        held.insert(keyName);
    else
        held.erase(keyName);
    Input::SetKey(keyName, down);
    if (std::string button = ButtonFor(keyName); !button.empty()) Input::SetButton(button, down);
    if (IsMoveKey(keyName)) UpdateMoveAxes();
}

void KeyBindings::ReleaseAll() {
    // Loops over a copy, because SetKey erases from the held set during the loop.
    for (const std::string& key : std::set<std::string>(held))
        SetKey(key, false);
}

float KeyBindings::AxisFrom(const char* positive, const char* positiveAlt, const char* negative,
                            const char* negativeAlt) const {
    // Two keys for one direction count once, and opposite ones cancel: D with Right gives 1, D
    // with A gives 0.
    float value = 0;
    if (IsHeld(positive) || IsHeld(positiveAlt)) value += 1;
    if (IsHeld(negative) || IsHeld(negativeAlt)) value -= 1;
    return value;
}

void KeyBindings::UpdateMoveAxes() const {
    Input::SetAxis("Horizontal", AxisFrom("D", "Right", "A", "Left"));
    Input::SetAxis("Vertical", AxisFrom("W", "Up", "S", "Down"));
}
