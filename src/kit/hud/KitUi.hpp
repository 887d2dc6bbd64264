#pragma once
// Small builders for the kit's own widgets (HUD, ad placeholders, reward view).
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <string>

// Where an element sits in its parent: anchors, offset of its pivot, size.
struct UiPlace {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    static UiPlace At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, anchor};
    }
    static UiPlace Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}; }
};

namespace KitUi {
GameObject* Canvas(const std::string& name, Transform* parent, int sortingOrder);
GameObject* Element(const std::string& name, Transform* parent, const UiPlace& place);
Image* Panel(const std::string& name, Transform* parent, const UiPlace& place, Color color);
Text* Label(const std::string& name, Transform* parent, const UiPlace& place,
            const std::string& text, int fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter);
// A coloured button with a centred caption as its "Text" child.
Button* MakeButton(const std::string& name, Transform* parent, const UiPlace& place,
                   const std::string& caption, Color color);
} // namespace KitUi
