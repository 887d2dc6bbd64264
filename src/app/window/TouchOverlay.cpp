/*
 * Builds the picture of the touch controls as a list of coloured triangle shapes, made afresh on
 * every call from the current state of `TouchControls`. `TouchOverlay` passes one `Shapes`
 * collector through the steps: stick, button discs, rims of switched-on toggles, signs, sprint
 * mark. Each step appends, so the list keeps that order, with the discs ahead of what lies on
 * them. Positions stay in window pixels, y growing downwards, until `Shapes::Ui` flips them as
 * vertices are stored. Sign measurements are fractions of the button's radius, so signs scale with
 * their buttons.
 */
#include "app/window/TouchOverlay.hpp"

#include "app/input/TouchControls.hpp"

#include <cmath>
#include <utility>

namespace {
using Control = TouchControls::Control;

// The shapes are made in window pixels (origin top left) and drawn in UI pixels.
class Shapes {
  public:
    explicit Shapes(int windowHeight) : height(static_cast<float>(windowHeight)) {}
    std::vector<OverlayShape> list;

    void Disc(TouchControls::Circle circle, Color color) {
        // A full turn with inner radius 0: the inner vertices all fall on the centre, so the band
        // closes into a filled circle.
        Ring(circle.center, 0, circle.radius, 0, 2 * Mathf::PI, color);
    }
    // A band between two radii from one angle to another (radians, counter-clockwise on the
    // screen); an inner radius of 0 gives a slice.
    void Ring(Vector2 center, float inner, float outer, float from, float to, Color color) {
        // The same count for any size or angle: 33 vertex pairs, so 66 vertices and 192 indices
        // per ring.
        constexpr int Segments = 32;
        OverlayShape ring{{}, color};
        auto& v = ring.shape.vertices;
        for (int i = 0; i <= Segments; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / Segments;
            // The sine is negated because window y grows downwards: a quarter turn gives (0, -1),
            // which is up on the screen.
            const Vector2 way{std::cos(a), -std::sin(a)};
            v.push_back({Ui(center + way * inner), {0, 0}});
            v.push_back({Ui(center + way * outer), {0, 0}});
            // The first pair has no earlier pair to join up with.
            if (i == 0) continue;
            // `k` is the inner vertex of this step and `k - 2` that of the step before. At `i` = 1
            // the quad between them becomes triangles 0, 1, 2 and 1, 3, 2.
            const int k = 2 * i;
            ring.shape.indices.insert(ring.shape.indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
        list.push_back(std::move(ring));
    }
    // `size` is the full width and height, halved here to reach the corners from the centre. The
    // corners go round in order, so the two triangles share the diagonal from 0 to 2.
    void Bar(Vector2 center, Vector2 size, Color color) {
        OverlayShape bar{{}, color};
        const Vector2 half = size * 0.5f;
        for (const Vector2 corner :
             {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
            bar.shape.vertices.push_back(
                {Ui(center + Vector2{corner.x * half.x, corner.y * half.y}), {0, 0}});
        bar.shape.indices = {0, 1, 2, 0, 2, 3};
        list.push_back(std::move(bar));
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
        OverlayShape triangle{{}, color};
        for (const Vector2 p : {a, b, c})
            triangle.shape.vertices.push_back({Ui(p), {0, 0}});
        triangle.shape.indices = {0, 1, 2};
        list.push_back(std::move(triangle));
    }

  private:
    // Mirrors y about the window's height: in a window 720 tall, pixel y 100 becomes 620.
    Vector2 Ui(Vector2 pixel) const { return {pixel.x, height - pixel.y}; }
    float height;
};

constexpr Color Mark = Color(1, 1, 1, 0.85f);

Color Fill(bool lit, std::uint32_t hex) {
    return Color::Hex(hex, lit ? 200 / 255.0f : 120 / 255.0f);
}

// A control that is switched on stays lit even while it is not held.
Color Fill(const TouchControls& touch, Control control, std::uint32_t hex) {
    return Fill(touch.held(control) || touch.toggledOn(control), hex);
}

// An arrow head pointing up (`way` 1) or down (-1), `size` across.
void Head(Shapes& s, Vector2 tip, float size, float way, Color color) {
    // From the tip to the middle of the base. With `way` 1 the base lies below the tip, since y
    // grows downwards, and the head points up.
    const Vector2 back{0, way * 0.6f * size};
    s.Triangle(tip, tip + back + Vector2{-0.5f * size, 0}, tip + back + Vector2{0.5f * size, 0},
               color);
}

// Two arrow heads, one over the other, bright while the push sprints.
void SprintMark(const TouchControls& touch, Shapes& s) {
    const auto mark = touch.sprintMark();
    const Color color = touch.sprinting() ? Mark : Color(1, 1, 1, 60 / 255.0f);
    // The first tip touches the top of the circle and the second sits at its centre. Each head is
    // 0.6 * 1.66 = 0.996 radii deep, so the pair fills the circle's height with almost no gap or
    // overlap.
    const Vector2 tip = mark.center - Vector2{0, mark.radius};
    Head(s, tip, 1.66f * mark.radius, 1, color);
    Head(s, tip + Vector2{0, mark.radius}, 1.66f * mark.radius, 1, color);
}

// Each button's sign in white on its disc, so a thumb finds it at a glance.
void Signs(const TouchControls& touch, Shapes& s) {
    // A cartridge standing up: its nose, case and rim.
    const auto fire = touch.button(Control::Fire);
    const float f = fire.radius;
    // Half a disc, flat side down. The case below is centred at 0.03 and 0.62 tall, so its top is
    // at 0.03 - 0.31 = -0.28, right on the nose's flat side, and both are 0.4 wide.
    s.Ring(fire.center - Vector2{0, 0.28f * f}, 0, 0.2f * f, 0, Mathf::PI, Mark);
    s.Bar(fire.center + Vector2{0, 0.03f * f}, {0.4f * f, 0.62f * f}, Mark);
    s.Bar(fire.center + Vector2{0, 0.44f * f}, {0.5f * f, 0.12f * f}, Mark);
    // A sight: a ring crossed by ticks that leave its middle clear.
    const auto aim = touch.button(Control::Aim);
    const float a = aim.radius;
    s.Ring(aim.center, 0.4f * a, 0.52f * a, 0, 2 * Mathf::PI, Mark);
    // Where each tick starts and ends, in radii. One stops at the ring's inner edge, 0.4, and the
    // other starts at its outer edge, 0.52, so neither runs over the translucent ring.
    for (const auto& [from, to] : {std::pair{0.14f, 0.4f}, std::pair{0.52f, 0.76f}})
        for (const float side : {-1.0f, 1.0f}) {
            // For the inner tick the middle is 0.27 radii out and the length 0.26. The same two
            // numbers serve the horizontal and the vertical tick.
            const float middle = side * 0.5f * (from + to) * a, length = (to - from) * a;
            s.Bar(aim.center + Vector2{middle, 0}, {length, 0.1f * a}, Mark);
            s.Bar(aim.center + Vector2{0, middle}, {0.1f * a, length}, Mark);
        }
    const auto reload = touch.button(Control::Reload);
    const float r = reload.radius;
    // A circling arrow.
    s.Ring(reload.center, 0.38f * r, 0.55f * r, 0.35f * Mathf::PI, 1.95f * Mathf::PI, Mark);
    // The arc's starting point, halfway across its band: (0.38 + 0.55) / 2 = 0.465. Angle and
    // negated sine must match those of `Ring`, or the head leaves the arc.
    const Vector2 tip =
        reload.center +
        Vector2{std::cos(0.35f * Mathf::PI), -std::sin(0.35f * Mathf::PI)} * (0.465f * r);
    s.Triangle(tip + Vector2{-0.3f * r, -0.05f * r}, tip + Vector2{0.2f * r, -0.25f * r},
               tip + Vector2{0.12f * r, 0.28f * r}, Mark);
    // A cross.
    const auto heal = touch.button(Control::Heal);
    s.Bar(heal.center, {1.1f * heal.radius, 0.34f * heal.radius}, Mark);
    s.Bar(heal.center, {0.34f * heal.radius, 1.1f * heal.radius}, Mark);
    // An arrow up.
    const auto jump = touch.button(Control::Jump);
    const float j = jump.radius;
    // The head is 0.6 * 0.8 = 0.48 radii deep and ends at -0.02, while the shaft starts at -0.1,
    // so the two overlap and no gap shows.
    Head(s, jump.center - Vector2{0, 0.5f * j}, 0.8f * j, 1, Mark);
    s.Bar(jump.center + Vector2{0, 0.2f * j}, {0.26f * j, 0.6f * j}, Mark);
    // Down onto the floor.
    const auto crouch = touch.button(Control::Crouch);
    const float c = crouch.radius;
    // The tip stops at 0.2 and the floor's top edge is at 0.35, which leaves a gap between arrow
    // and floor.
    Head(s, crouch.center + Vector2{0, 0.2f * c}, 0.9f * c, -1, Mark);
    s.Bar(crouch.center + Vector2{0, 0.42f * c}, {0.9f * c, 0.14f * c}, Mark);
    // Two bars.
    const auto pause = touch.button(Control::Pause);
    // Each bar spans 0.11 to 0.37 radii from the centre, leaving 0.22 clear between them.
    for (const float side : {-1.0f, 1.0f})
        s.Bar(pause.center + Vector2{side * 0.24f * pause.radius, 0},
              {0.26f * pause.radius, 0.9f * pause.radius}, Mark);
}
} // namespace

// `height` must be in the same pixels as the circles `touch` gives, because the flip in
// `Shapes::Ui` depends on it.
std::vector<OverlayShape> TouchOverlay(const TouchControls& touch, int height) {
    Shapes s(height);
    s.Disc(touch.stickBase(), {1, 1, 1, 50 / 255.0f});
    s.Disc(touch.stickKnob(), {1, 1, 1, 110 / 255.0f});
    s.Disc(touch.button(Control::Fire), Fill(touch, Control::Fire, 0xdc3c32));
    s.Disc(touch.button(Control::Aim), Fill(touch, Control::Aim, 0x508ce6));
    s.Disc(touch.button(Control::Reload), Fill(touch, Control::Reload, 0xd29a32));
    s.Disc(touch.button(Control::Heal), Fill(touch, Control::Heal, 0x3fa05a));
    s.Disc(touch.button(Control::Jump), Fill(touch, Control::Jump, 0x4a5a6a));
    s.Disc(touch.button(Control::Crouch), Fill(touch, Control::Crouch, 0x4a5a6a));
    s.Disc(touch.button(Control::Pause), Fill(touch, Control::Pause, 0x2a3440));
    // A toggle shows it is on with a white rim as well as lit.
    for (const Control control : TouchControls::Controls)
        if (touch.toggledOn(control)) {
            const auto disc = touch.button(control);
            // The rim lies inside the disc's own edge, so a toggle keeps its size when it goes on.
            s.Ring(disc.center, 0.88f * disc.radius, disc.radius, 0, 2 * Mathf::PI, Mark);
        }
    Signs(touch, s);
    SprintMark(touch, s);
    // `list` is a member of `s`, so a plain return would copy it; the move hands over its storage.
    return std::move(s.list);
}
