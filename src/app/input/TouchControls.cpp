#include "app/input/TouchControls.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

const char* TouchControls::InputButton(Control control) {
    switch (control) {
    case Control::Fire:
        return "Fire1";
    case Control::Aim:
        return "Fire2";
    case Control::Reload:
        return "Reload";
    case Control::Heal:
        return "Heal";
    case Control::Pause:
        return "Pause";
    }
    return "";
}

void TouchControls::Layout(int width_, int height_) {
    width = width_;
    height = static_cast<float>(height_);
    const float h = height, w = static_cast<float>(width_);
    stickHome = {0.15f * w, 0.75f * h};
    if (!HasRole(Role::Stick)) stickBase_ = {stickHome, 0.12f * h};
    // The right thumb's cluster round fire; pause out of its way, where the HUD leaves room.
    buttons[Index(Control::Fire)] = {{0.9f * w, 0.68f * h}, 0.085f * h};
    buttons[Index(Control::Aim)] = {{0.78f * w, 0.82f * h}, 0.065f * h};
    buttons[Index(Control::Reload)] = {{0.78f * w, 0.58f * h}, 0.055f * h};
    buttons[Index(Control::Heal)] = {{0.9f * w, 0.44f * h}, 0.055f * h};
    buttons[Index(Control::Pause)] = {{w - 0.09f * h, 0.09f * h}, 0.06f * h};
}

TouchControls::Circle TouchControls::stickKnob() const {
    return {stickBase_.center + stickOffset, stickBase_.radius * 0.45f};
}

bool TouchControls::HasRole(Role role) const {
    for (const auto& [id, f] : fingers)
        if (f.role == role) return true;
    return false;
}

bool TouchControls::held(Control control) const {
    for (const auto& [id, f] : fingers)
        if (f.role == Role::Button && f.control == control) return true;
    return false;
}

bool TouchControls::OnHudButton(Vector2 screenPoint) {
    const GameObject* hit = EventSystem::RaycastTopmost(screenPoint);
    return hit && hit->GetComponentInParent<Button>();
}

void TouchControls::FingerDown(std::int64_t finger, Vector2 pixel) {
    Show();
    Finger f{Role::Look, pixel};
    for (const Control control : Controls)
        if (buttons[Index(control)].Contains(pixel)) {
            f.role = Role::Button;
            f.control = control;
            break;
        }
    if (f.role != Role::Button) {
        if (OnHudButton(ScreenPoint(pixel)))
            f.role = Role::Tap;
        else if (pixel.x < width * 0.5f && !HasRole(Role::Stick))
            f.role = Role::Stick;
    }
    fingers[finger] = f;
    if (f.role == Role::Stick) {
        stickBase_.center = pixel; // the stick comes to the thumb
        stickOffset = {};
        UpdateStick();
    }
    if (f.role == Role::Button) Input::SetButton(InputButton(f.control), true);
    if (f.role == Role::Tap) EventSystem::PointerDown(ScreenPoint(pixel));
}

void TouchControls::FingerMove(std::int64_t finger, Vector2 pixel) {
    auto it = fingers.find(finger);
    if (it == fingers.end()) return;
    Finger& f = it->second;
    if (f.role == Role::Stick) {
        stickOffset = pixel - stickBase_.center;
        if (stickOffset.magnitude() > stickBase_.radius)
            stickOffset = stickOffset.normalized() * stickBase_.radius;
        UpdateStick();
    } else if (f.role == Role::Look) {
        Input::AddAxisDelta("Touch X", pixel.x - f.last.x);
        Input::AddAxisDelta("Touch Y", f.last.y - pixel.y);
    }
    f.last = pixel;
}

void TouchControls::FingerUp(std::int64_t finger) {
    auto it = fingers.find(finger);
    if (it == fingers.end()) return;
    const Finger f = it->second;
    fingers.erase(it);
    if (f.role == Role::Stick) {
        stickOffset = {};
        stickBase_.center = stickHome;
        UpdateStick();
    }
    // A tap lands where the finger lifts: slid off the button, it taps nothing.
    if (f.role == Role::Tap) EventSystem::PointerUp(ScreenPoint(f.last));
    if (f.role == Role::Button && !held(f.control)) Input::SetButton(InputButton(f.control), false);
}

void TouchControls::ReleaseAll() {
    // A tap cut short (focus lost, play left) taps nothing.
    if (std::erase_if(fingers, [](const auto& f) { return f.second.role == Role::Tap; }) > 0)
        EventSystem::Reset();
    while (!fingers.empty())
        FingerUp(fingers.begin()->first);
}

void TouchControls::UpdateStick() {
    // Screen y grows downwards; pushing the stick up walks forwards.
    Vector2 v = stickOffset / stickBase_.radius;
    Input::SetAxis("Horizontal", v.x);
    Input::SetAxis("Vertical", -v.y);
}
