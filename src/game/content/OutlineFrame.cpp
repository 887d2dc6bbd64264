#include "game/content/OutlineFrame.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/UiBuilder.hpp"

using namespace UiBuilder;

GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         float thickness, Color color) {
    GameObject* frame = Element(name, parent, place);
    Panel("Top", frame->transform, Place::TopBand(thickness), color)->raycastTarget = false;
    Panel("Bottom", frame->transform, Place::BottomBand(thickness), color)->raycastTarget = false;
    Place left = Place::Fill();
    left.anchorMax = {0, 1};
    left.pivot = {0, 0.5f};
    left.size = {thickness, 0};
    Place right = left;
    right.anchorMin = {1, 0};
    right.anchorMax = {1, 1};
    right.pivot = {1, 0.5f};
    Panel("Left", frame->transform, left, color)->raycastTarget = false;
    Panel("Right", frame->transform, right, color)->raycastTarget = false;
    return frame;
}
