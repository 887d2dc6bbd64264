#include "app/input/TouchControls.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

namespace {
using Control = TouchControls::Control;

// Where a control sits: a corner of the window (shares of its size, origin top left) and the
// way from it in units of the HUD's canvas, so the controls grow and shrink with the HUD and
// keep clear of its plates at any window shape.
struct Spot {
    Vector2 corner;
    Vector2 fromCorner;
    float radius;
};
constexpr Vector2 BottomRight{1, 1}, TopRight{1, 0}, BottomLeft{0, 1};

// The right thumb rests low on the right: fire in the middle of its sweep, jump and the crouch
// between fire and the edge, aim and reload towards the middle, heal furthest as the least
// used; all above the ammunition plate and right of the weapon bar and the top panels.
// Pause keeps out of the way, in the top right corner.
Spot SpotOf(Control control) {
    switch (control) {
    case Control::Fire:
        return {BottomRight, {-190, -260}, 66};
    case Control::Aim:
        return {BottomRight, {-330, -205}, 48};
    case Control::Reload:
        return {BottomRight, {-310, -345}, 42};
    case Control::Heal:
        return {BottomRight, {-190, -420}, 40};
    case Control::Jump:
        return {BottomRight, {-74, -200}, 50};
    case Control::Crouch:
        return {BottomRight, {-70, -330}, 42};
    case Control::Pause:
        return {TopRight, {-60, 60}, 40};
    }
    return {};
}
// The stick waits low on the left, over the health plate and under the minimap, with room
// above it for a push into a sprint.
constexpr Spot StickSpot{BottomLeft, {200, -210}, 90};
} // namespace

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
    case Control::Jump:
        return "Jump";
    case Control::Crouch:
        return "Crouch";
    case Control::Pause:
        return "Pause";
    }
    return "";
}

TouchControls::TouchControls() {
    // A crouch or an aim never carries into the next level or the menus.
    sceneBuilding = SceneManager::sceneBuilding.Add([this](SceneInfo) { ToggleOffAll(); });
}

TouchControls::~TouchControls() {
    SceneManager::sceneBuilding.Remove(sceneBuilding);
}

void TouchControls::Layout(int width_, int height_) {
    width = width_;
    height = static_cast<float>(height_);
    const Vector2 size{static_cast<float>(width_), height};
    const float unit =
        std::min(size.x / Canvas::referenceResolution.x, size.y / Canvas::referenceResolution.y);
    auto place = [&](const Spot& spot) {
        return Circle{{spot.corner.x * size.x + spot.fromCorner.x * unit,
                       spot.corner.y * size.y + spot.fromCorner.y * unit},
                      spot.radius * unit};
    };
    const Circle home = place(StickSpot);
    stickHome = home.center;
    if (!HasRole(Role::Stick)) stickBase_ = home;
    for (const Control control : Controls)
        buttons[Index(control)] = place(SpotOf(control));
}

TouchControls::Circle TouchControls::stickKnob() const {
    return {stickBase_.center + stickOffset, stickBase_.radius * 0.45f};
}

TouchControls::Circle TouchControls::sprintMark() const {
    const float r = stickBase_.radius;
    return {stickBase_.center - Vector2{0, (SprintReach + 0.3f) * r}, 0.3f * r};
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
        PushStick(pixel);
    }
    if (f.role == Role::Button) Press(f.control);
    if (f.role == Role::Tap) EventSystem::PointerDown(ScreenPoint(pixel));
}

void TouchControls::FingerMove(std::int64_t finger, Vector2 pixel) {
    auto it = fingers.find(finger);
    if (it == fingers.end()) return;
    Finger& f = it->second;
    // A thumb on fire turns the view as it slides, so it can follow a target while it shoots.
    const bool looks =
        f.role == Role::Look || (f.role == Role::Button && f.control == Control::Fire);
    if (f.role == Role::Stick) {
        PushStick(pixel);
    } else if (looks) {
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
        stickBase_.center = stickHome;
        PushStick(stickHome);
    }
    // A tap lands where the finger lifts: slid off the button, it taps nothing.
    if (f.role == Role::Tap) EventSystem::PointerUp(ScreenPoint(f.last));
    if (f.role == Role::Button && !Toggles(f.control) && !held(f.control))
        Input::SetButton(InputButton(f.control), false);
}

void TouchControls::ReleaseAll() {
    // A tap cut short (focus lost, play left) taps nothing.
    if (std::erase_if(fingers, [](const auto& f) { return f.second.role == Role::Tap; }) > 0)
        EventSystem::Reset();
    while (!fingers.empty())
        FingerUp(fingers.begin()->first);
}

void TouchControls::Press(Control control) {
    if (Toggles(control))
        SetToggle(control, !toggledOn(control));
    else
        Input::SetButton(InputButton(control), true);
}

void TouchControls::SetToggle(Control control, bool on) {
    if (on == toggledOn(control)) return;
    toggled[Index(control)] = on;
    Input::SetButton(InputButton(control), on);
}

void TouchControls::ToggleOffAll() {
    for (const Control control : Controls)
        SetToggle(control, false);
}

void TouchControls::PushStick(Vector2 pixel) {
    const Vector2 push = pixel - stickBase_.center;
    // The knob stops at the rim; the finger may go on, and well on forwards is a sprint.
    stickOffset =
        push.magnitude() > stickBase_.radius ? push.normalized() * stickBase_.radius : push;
    const bool sprint = -push.y > SprintReach * stickBase_.radius;
    if (sprint != sprintOn) {
        sprintOn = sprint;
        Input::SetButton("Sprint", sprint);
        // A run stands the player up and lowers the sights: either would hold him to a creep.
        if (sprint) ToggleOffAll();
    }
    // Screen y grows downwards; pushing the stick up walks forwards.
    const Vector2 v = stickOffset / stickBase_.radius;
    Input::SetAxis("Horizontal", v.x);
    Input::SetAxis("Vertical", -v.y);
}
