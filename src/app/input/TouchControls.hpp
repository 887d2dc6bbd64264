#pragma once
// On-screen controls for fingers during play: a stick wherever a finger lands on the left
// half moves (pushed well past its rim, forwards, it sprints), a drag on the right half looks
// around ("Touch X" / "Touch Y" in pixels, as does a thumb sliding on from the fire button),
// round buttons on the right hold fire and jump, press reload and heal and turn aim and the
// crouch on and off, one in the top right corner pauses, and a finger that lands on a
// button of the HUD (the weapon bar) taps it. They hold the same Input buttons the keys do,
// so a replay of touch play is a replay like any other.
// Positions are window pixels, origin top-left. SDL-free.
#include "engine/core/Event.hpp"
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
    // The round buttons, each holding the Input button of its name while a finger is on it;
    // the toggles instead hold theirs from one tap to the next (a thumb cannot keep aim held
    // while it also fires and looks).
    enum class Control { Fire, Aim, Reload, Heal, Jump, Crouch, Pause };
    static constexpr std::array<Control, 7> Controls = {
        Control::Fire, Control::Aim,    Control::Reload, Control::Heal,
        Control::Jump, Control::Crouch, Control::Pause};
    static const char* InputButton(Control control);
    static bool Toggles(Control control) {
        return control == Control::Aim || control == Control::Crouch;
    }
    // How far past the stick's centre, in stick radii, a finger pushing forwards sprints.
    static constexpr float SprintReach = 1.5f;

    TouchControls();
    ~TouchControls();
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    void Layout(int width, int height);
    // A touch screen is in use (Input::touchScreen): a finger came down anywhere, or the page
    // knows the device is one. From then on play shows the controls from its first frame;
    // mouse players see none.
    static void Show() { Input::touchScreen = true; }
    void FingerDown(std::int64_t finger, Vector2 pixel);
    void FingerMove(std::int64_t finger, Vector2 pixel);
    void FingerUp(std::int64_t finger);
    // Lets go of every finger. The toggles stay as they were (a pause is not standing up);
    // they end with the scene, or with a push into a sprint.
    void ReleaseAll();

    // What to draw.
    static bool shown() { return Input::touchScreen; }
    Circle stickBase() const { return stickBase_; }
    Circle stickKnob() const;
    // Over the stick, where a push forwards turns into a sprint: its arrows are drawn here.
    Circle sprintMark() const;
    Circle button(Control control) const { return buttons[Index(control)]; }
    bool held(Control control) const;
    bool toggledOn(Control control) const { return toggled[Index(control)]; }
    bool sprinting() const { return sprintOn; }

  private:
    enum class Role { Stick, Look, Tap, Button };
    struct Finger {
        Role role;
        Vector2 last;
        Control control = Control::Fire;
    };
    static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }
    bool HasRole(Role role) const;
    void PushStick(Vector2 pixel);
    void Press(Control control);
    void SetToggle(Control control, bool on);
    void ToggleOffAll();
    // The HUD's points have their origin bottom-left.
    Vector2 ScreenPoint(Vector2 pixel) const { return {pixel.x, height - pixel.y}; }
    static bool OnHudButton(Vector2 screenPoint);

    int width = 1280;
    float height = 720;
    Circle stickBase_;
    std::array<Circle, Controls.size()> buttons;
    Vector2 stickHome;
    Vector2 stickOffset;
    bool sprintOn = false;
    std::array<bool, Controls.size()> toggled{};
    std::map<std::int64_t, Finger> fingers;
    EventToken sceneBuilding;
};
