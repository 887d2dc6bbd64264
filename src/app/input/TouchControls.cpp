/*
 * Gives each finger a role when it lands and keeps that role until it lifts, wherever it slides.
 * The `fingers` map is the shared state: moves look up the role there to feed the stick or look
 * axes, and HasRole searches it to tell whether a stick or button is still held. Results go out
 * through Input.
 */
#include "app/input/TouchControls.hpp"

#include "engine/platform/Input.hpp"

void TouchControls::Layout(int width_, int height) {
    width = width_;
    float h = static_cast<float>(height), w = static_cast<float>(width_);
    stickHome = {0.15f * w, 0.75f * h};
    // A stick in use keeps its base and radius through a resize, so it doesn't jump from under the
    // thumb.
    if (!HasRole(Role::Stick)) stickBase_ = {stickHome, 0.12f * h};
    fire = {{0.9f * w, 0.68f * h}, 0.085f * h};
    aim = {{0.78f * w, 0.82f * h}, 0.065f * h};
}

TouchControls::Circle TouchControls::stickKnob() const {
    return {stickBase_.center + stickOffset, stickBase_.radius * 0.45f};
}

bool TouchControls::HasRole(Role role) const {
    for (const auto& [id, f] : fingers)
        if (f.role == role) return true;
    return false;
}

void TouchControls::FingerDown(std::int64_t finger, Vector2 pixel) {
    used_ = true;
    // Buttons win over the halves, and fire over aim. A second finger on the left half looks
    // around, as there is one stick.
    Role role = fire.Contains(pixel)                              ? Role::Fire
                : aim.Contains(pixel)                             ? Role::Aim
                : pixel.x < width * 0.5f && !HasRole(Role::Stick) ? Role::Stick
                                                                  : Role::Look;
    fingers[finger] = {role, pixel};
    if (role == Role::Stick) {
        stickBase_.center = pixel; // the stick comes to the thumb
        stickOffset = {};
        UpdateStick();
    }
    if (role == Role::Fire) Input::SetButton("Fire1", true);
    if (role == Role::Aim) Input::SetButton("Fire2", true);
}

void TouchControls::FingerMove(std::int64_t finger, Vector2 pixel) {
    auto it = fingers.find(finger);
    if (it == fingers.end()) return;
    Finger& f = it->second;
    if (f.role == Role::Stick) {
        stickOffset = pixel - stickBase_.center;
        // Limits the offset to the rim: (30, 40) with radius 25 becomes (15, 20), which
        // UpdateStick sends as 0.6 and -0.8.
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
    Role role = it->second.role;
    // Erased before the HasRole checks below, so a button is let go just when its last finger
    // lifts.
    fingers.erase(it);
    if (role == Role::Stick) {
        stickOffset = {};
        stickBase_.center = stickHome;
        UpdateStick();
    }
    if (role == Role::Fire && !HasRole(Role::Fire)) Input::SetButton("Fire1", false);
    if (role == Role::Aim && !HasRole(Role::Aim)) Input::SetButton("Fire2", false);
}

void TouchControls::ReleaseAll() {
    // FingerUp erases the entry, so each turn starts again from begin() rather than stepping an
    // iterator.
    while (!fingers.empty())
        FingerUp(fingers.begin()->first);
}

void TouchControls::UpdateStick() {
    // Screen y grows downwards; pushing the stick up walks forwards.
    Vector2 v = stickOffset / stickBase_.radius;
    Input::SetAxis("Horizontal", v.x);
    Input::SetAxis("Vertical", -v.y);
}
