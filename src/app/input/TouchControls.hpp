#pragma once
// On-screen controls for fingers during play: a stick wherever a finger lands on the left
// half moves, a drag on the right half looks around ("Touch X" / "Touch Y" in pixels), and two
// round buttons on the right hold fire and aim. Positions are window pixels, origin top-left.
// SDL-free.
#include "engine/core/Math.hpp"

#include <cstdint>
#include <map>

class TouchControls {
  public:
    struct Circle {
        Vector2 center;
        float radius = 0;
        bool Contains(Vector2 p) const { return Vector2::Distance(p, center) <= radius; }
    };

    void Layout(int width, int height);
    void FingerDown(std::int64_t finger, Vector2 pixel);
    void FingerMove(std::int64_t finger, Vector2 pixel);
    void FingerUp(std::int64_t finger);
    void ReleaseAll();

    // What to draw; `used` stays false until the first finger, so mouse players see nothing.
    bool used() const { return used_; }
    Circle stickBase() const { return stickBase_; }
    Circle stickKnob() const;
    Circle fireButton() const { return fire; }
    Circle aimButton() const { return aim; }
    bool firing() const { return HasRole(Role::Fire); }
    bool aiming() const { return HasRole(Role::Aim); }

  private:
    enum class Role { Stick, Look, Fire, Aim };
    struct Finger {
        Role role;
        Vector2 last;
    };
    bool HasRole(Role role) const;
    void UpdateStick();

    int width = 1280;
    Circle stickBase_, fire, aim;
    Vector2 stickHome;
    Vector2 stickOffset;
    std::map<std::int64_t, Finger> fingers;
    bool used_ = false;
};
