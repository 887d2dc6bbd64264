#include "app/window/TouchOverlay.hpp"

#include "app/input/TouchControls.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
using Control = TouchControls::Control;

bool IsSign(const OverlayShape& shape) {
    const Color c = shape.color;
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a > 0.8f;
}

// The shape's area, from its triangles.
float Area(const OverlayShape& shape) {
    const auto& v = shape.shape.vertices;
    const auto& k = shape.shape.indices;
    float area = 0;
    for (std::size_t i = 0; i + 2 < k.size(); i += 3) {
        const Vector2 a = v[k[i]].position, b = v[k[i + 1]].position, c = v[k[i + 2]].position;
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// Every round button carries a white sign of its own, not only a colour, and the sign keeps
// within its disc, at the window shapes of a phone either way up and of a desktop.
TEST(TouchOverlayTest, EveryButtonCarriesAWhiteSignWithinItsDisc) {
    const std::pair<int, int> windows[] = {{844, 390}, {390, 844}, {1280, 720}};
    for (const auto& [width, height] : windows) {
        TouchControls touch;
        touch.Layout(width, height);
        const auto shapes = TouchOverlay(touch, height);
        for (const Control control : TouchControls::Controls) {
            SCOPED_TRACE(std::string(TouchControls::InputButton(control)) + " at " +
                         std::to_string(width) + "x" + std::to_string(height));
            const auto disc = touch.button(control);
            float signArea = 0;
            for (const auto& shape : shapes) {
                if (!IsSign(shape)) continue;
                bool inside = true;
                for (const auto& vertex : shape.shape.vertices) {
                    // Shapes come in UI pixels, origin bottom left.
                    const Vector2 pixel{vertex.position.x, height - vertex.position.y};
                    inside = inside && Vector2::Distance(pixel, disc.center) <= disc.radius;
                }
                if (inside) signArea += Area(shape);
            }
            const float discArea = Mathf::PI * disc.radius * disc.radius;
            EXPECT_GT(signArea, 0.08f * discArea);
        }
    }
}
} // namespace
