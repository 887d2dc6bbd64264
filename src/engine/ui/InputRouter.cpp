/*
 * Offers each press to a waiting rebind, then to the menus, and passes it to the devices if
 * neither takes it. Places whose press was taken are remembered, so that the release is held back
 * too, even if the menus have closed in between. Triggers are turned into pad buttons and follow
 * the same path, while Tick turns a leaning stick into focus moves.
 */
#include "engine/ui/InputRouter.hpp"

#include "engine/platform/InputMap.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/MenuFocus.hpp"

#include <cmath>
#include <map>

namespace {
// The four ways, by key place or pad button.
const std::map<std::string, Vector2>& Ways() {
    static const std::map<std::string, Vector2> ways = {
        {"Up", {0, 1}},   {"Down", {0, -1}},   {"Left", {-1, 0}},   {"Right", {1, 0}},
        {"dpup", {0, 1}}, {"dpdown", {0, -1}}, {"dpleft", {-1, 0}}, {"dpright", {1, 0}},
    };
    return ways;
}

bool IsTrigger(const std::string& axis) {
    return axis == "lefttrigger" || axis == "righttrigger";
}
} // namespace

bool InputRouter::InPlay() {
    return Cursor::lockState == CursorLockMode::Locked;
}

// Returns true when the devices must not hear of the event. Erasing on release makes the next
// press of that place start afresh.
bool InputRouter::Took(const std::string& place, bool down, bool took) {
    if (down && took) taken.insert(place);
    if (!down && taken.erase(place)) return true;
    return took;
}

void InputRouter::Key(const std::string& place, bool down) {
    // The rebind comes first, and the short circuit keeps the menus from also acting on the key it
    // takes.
    const bool took =
        down && (InputMap::Offer(BindingSlot::Key, place) || (!InPlay() && MenuKey(place)));
    if (!Took(place, down, took)) devices_.Key(place, down);
}

void InputRouter::PadButton(const std::string& button, bool down) {
    const bool took = down && (InputMap::Offer(BindingSlot::PadButton, button) ||
                               (!InPlay() && MenuPadButton(button)));
    // The prefix keeps buttons apart from keys in the shared set and lets ReleasePad pick them
    // out.
    if (!Took("pad " + button, down, took)) devices_.PadButton(button, down);
}

void InputRouter::PadAxis(const std::string& axis, float value) {
    if (!IsTrigger(axis)) {
        devices_.PadAxis(axis, value);
        return;
    }
    const bool down = value > InputDevices::TriggerPress;
    // An axis may report many values while held; only a crossing of the threshold goes on as a
    // press or release.
    if (down == (triggersDown.count(axis) > 0)) return;
    if (down)
        triggersDown.insert(axis);
    else
        triggersDown.erase(axis);
    PadButton(axis, down);
}

bool InputRouter::MenuKey(const std::string& place) {
    if (auto it = Ways().find(place); it != Ways().end()) return MenuFocus::Move(it->second);
    if (place == "Tab")
        return MenuFocus::Tab(devices_.IsHeld("Left Shift") || devices_.IsHeld("Right Shift"));
    if (place == "Return" || place == "Keypad Enter") return MenuFocus::Submit();
    if (place == "Escape") return MenuFocus::Cancel();
    return false;
}

bool InputRouter::MenuPadButton(const std::string& button) {
    if (auto it = Ways().find(button); it != Ways().end()) return MenuFocus::Move(it->second);
    if (button == "a") return MenuFocus::Submit();
    if (button == "b" || button == "start") return MenuFocus::Cancel();
    return false;
}

void InputRouter::Tick(float realDeltaSeconds) {
    const Vector2 stick = devices_.LeftStick();
    Vector2 way;
    // The longer axis wins: (0.6, -0.8) moves down. On a tie the vertical one does.
    if (!InPlay() && std::max(std::abs(stick.x), std::abs(stick.y)) > StickNavigate)
        way = std::abs(stick.x) > std::abs(stick.y) ? Vector2(stick.x > 0 ? 1.0f : -1.0f, 0)
                                                    : Vector2(0, stick.y > 0 ? 1.0f : -1.0f);
    // Centring the stick, or going into play, forgets the direction, so the next lean moves at
    // once.
    if (way == Vector2::zero()) {
        stickWay = way;
        return;
    }
    // A new direction moves at once, then again after 0.4 seconds, and from there every 0.15 while
    // held.
    if (way != stickWay) {
        stickWay = way;
        repeatIn = FirstRepeatSeconds;
        MenuFocus::Move(way);
        return;
    }
    repeatIn -= realDeltaSeconds;
    if (repeatIn > 0) return;
    // Starts a full interval again, so a long frame gives one move and not a burst.
    repeatIn = RepeatSeconds;
    MenuFocus::Move(way);
}

void InputRouter::ReleaseAll() {
    devices_.ReleaseAll();
    taken.clear();
    triggersDown.clear();
    stickWay = Vector2::zero();
}

void InputRouter::ReleasePad() {
    devices_.ReleasePad();
    // Keys taken by the menus stay in the set, since their releases are still to come. Erase
    // returns the next entry, which keeps the loop valid.
    for (auto it = taken.begin(); it != taken.end();)
        it = it->rfind("pad ", 0) == 0 ? taken.erase(it) : std::next(it);
    triggersDown.clear();
    stickWay = Vector2::zero();
}
