#pragma once
// On-screen controls for fingers during play: a stick wherever a finger lands on the left
// half moves, a drag on the right half looks around ("Touch X" / "Touch Y" in pixels), round
// buttons on the right hold fire and aim and press reload and heal, one in the top right
// corner pauses, and a finger that lands on a button of the HUD (the weapon bar) taps it.
// Positions are window pixels, origin top-left. SDL-free.
#include "engine/core/Math.hpp"
#include "engine/platform/Input.hpp"

#include <array>
#include <cstdint>
#include <map>

class TouchControls {
  public:
    struct Circle {
        Vector2 center;
        float radius = 0;
        bool Contains(Vector2 p) const { return Vector2::Distance(p, center) <= radius; }
    };
    // The round buttons, each holding the Input button of its name while a finger is on it.
    enum class Control { Fire, Aim, Reload, Heal, Pause };
    static constexpr std::array<Control, 5> Controls = {
        Control::Fire, Control::Aim, Control::Reload, Control::Heal, Control::Pause};
    static const char* InputButton(Control control);

    void Layout(int width, int height);
    // A touch screen is in use (Input::touchScreen): a finger came down anywhere, or the page
    // knows the device is one. From then on play shows the controls from its first frame;
    // mouse players see none.
    static void Show() { Input::touchScreen = true; }
    void FingerDown(std::int64_t finger, Vector2 pixel);
    void FingerMove(std::int64_t finger, Vector2 pixel);
    void FingerUp(std::int64_t finger);
    void ReleaseAll();

    // What to draw.
    static bool shown() { return Input::touchScreen; }
    Circle stickBase() const { return stickBase_; }
    Circle stickKnob() const;
    Circle button(Control control) const { return buttons[Index(control)]; }
    bool held(Control control) const;

  private:
    enum class Role { Stick, Look, Tap, Button };
    struct Finger {
        Role role;
        Vector2 last;
        Control control = Control::Fire;
    };
    static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }
    bool HasRole(Role role) const;
    void UpdateStick();
    // The HUD's points have their origin bottom-left.
    Vector2 ScreenPoint(Vector2 pixel) const { return {pixel.x, height - pixel.y}; }
    static bool OnHudButton(Vector2 screenPoint);

    int width = 1280;
    float height = 720;
    Circle stickBase_;
    std::array<Circle, Controls.size()> buttons;
    Vector2 stickHome;
    Vector2 stickOffset;
    std::map<std::int64_t, Finger> fingers;
};
