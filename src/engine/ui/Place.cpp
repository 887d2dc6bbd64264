/*
 * Builds anchor, pivot, position and size sets for common placements, with y pointing up and sizes
 * counted relative to the anchors.
 */
#include "engine/ui/Place.hpp"

Place Place::At(Vector2 anchor, Vector2 position, Vector2 size) {
    Place p;
    // Sharing one point makes {0, 1} with position {10, -10} put the top left corner 10 in and 10
    // down.
    p.anchorMin = p.anchorMax = p.pivot = anchor;
    p.position = position;
    p.size = size;
    return p;
}

Place Place::Fill(float inset) {
    return Inset(inset, inset, inset, inset);
}

Place Place::Inset(float left, float right, float top, float bottom) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    // With stretched anchors the size is what the rectangle gains over its parent.
    p.size = {-(left + right), -(top + bottom)};
    // The centre moves by half the difference: left 30 and right 10 give width -40 and x 10.
    p.position = {(left - right) / 2, (bottom - top) / 2};
    return p;
}

Place Place::TopBand(float height, float fromTop) {
    Place p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    p.position = {0, -fromTop};
    p.size = {0, height};
    return p;
}

Place Place::BottomBand(float height, float fromBottom) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 0};
    p.pivot = {0.5f, 0};
    p.position = {0, fromBottom};
    p.size = {0, height};
    return p;
}

Place Place::LeftBand(float width, float fromLeft) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {0, 1};
    p.pivot = {0, 0.5f};
    p.position = {fromLeft, 0};
    p.size = {width, 0};
    return p;
}
