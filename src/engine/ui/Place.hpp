#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/RectOffset.hpp"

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
    static Place Inset(RectOffset r) { return Inset(r.left, r.right, r.top, r.bottom); }
    // A full-width band along the top or the bottom edge.
    static Place TopBand(float height, float fromTop = 0);
    static Place BottomBand(float height, float fromBottom = 0);
    // A full-height band along the left edge.
    static Place LeftBand(float width, float fromLeft = 0);
};
