/*
 * Draws a hollow frame from four flat panels under one plain element, which is returned so that
 * callers can put content inside it.
 */
#include "game/content/OutlineFrame.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/UiBuilder.hpp"

using namespace UiBuilder;

GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         RectOffset sides, Color color) {
    GameObject* frame = Element(name, parent, place);
    Panel("Top", frame->transform, Place::TopBand(sides.top), color)->raycastTarget = false;
    Panel("Bottom", frame->transform, Place::BottomBand(sides.bottom), color)->raycastTarget =
        false;
    // The side bars run between the top and bottom ones, so no corner is drawn twice.
    Place left = Place::Inset(0, 0, sides.top, sides.bottom);
    // Bringing both horizontal anchors to one edge turns size.x into a plain width, and the pivot
    // on that edge makes the bar grow inwards. The vertical insets stay: with 10 on top and 20
    // below, a frame 100 high gets side bars of 70.
    left.anchorMax.x = 0;
    left.pivot = {0, 0.5f};
    left.size.x = sides.left;
    Place right = Place::Inset(0, 0, sides.top, sides.bottom);
    right.anchorMin.x = 1;
    right.pivot = {1, 0.5f};
    right.size.x = sides.right;
    Panel("Left", frame->transform, left, color)->raycastTarget = false;
    Panel("Right", frame->transform, right, color)->raycastTarget = false;
    return frame;
}
