#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <string>

// Where an element sits in its parent's rectangle, in canvas units.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};

    // Anchored (and pivoted) at one point of the parent, e.g. {0, 1} for its top left corner.
    static Place At(Vector2 anchor, Vector2 position, Vector2 size);
    static Place Centered(Vector2 position, Vector2 size) {
        return At({0.5f, 0.5f}, position, size);
    }
    // The whole parent, less an inset on every side.
    static Place Fill(float inset = 0);
    // The whole parent less separate insets.
    static Place Inset(float left, float right, float top, float bottom);
    // A full-width band along the top or the bottom edge.
    static Place TopBand(float height, float fromTop = 0);
    static Place BottomBand(float height, float fromBottom = 0);
};

// Builds the widgets of the menu panels in the shared look. Every element is named by the
// caller, after the field that refers to it.
namespace MenuWidgets {
// A root object with its own canvas, stretched over the screen.
Canvas* RootCanvas(const std::string& name, int sortingOrder);
// A bare element: an object with a rectangle.
GameObject* Element(const std::string& name, Transform* parent, const Place& place);
Image* Panel(const std::string& name, Transform* parent, const Place& place, Color color);
Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text,
            int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
            Color color = Color::Hex(0xf2f4f7));
// A filled button without a caption.
Button* PlainButton(const std::string& name, Transform* parent, const Place& place, Color fill);
// A filled button with a bold centred caption on a child named captionName.
Button* TextButton(const std::string& name, Transform* parent, const Place& place,
                   const std::string& caption, Color fill, int fontSize = 26,
                   const std::string& captionName = "Text");
// The caption label of a button made by TextButton.
Text* CaptionOf(const Button* button);
// A horizontal gauge: a track with a fill image named fillName on it, filled from the left.
Image* Gauge(const std::string& trackName, const std::string& fillName, Transform* parent,
             const Place& place, Color fill);
RectTransform* RectOf(const GameObject* go);
} // namespace MenuWidgets
