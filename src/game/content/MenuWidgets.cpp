/*
 * Creates the basic menu elements in code and turns simple placements into anchors, pivot,
 * position and size. The Place helpers only compute values; Element applies them to a new object,
 * and Panel, Label, the buttons and Gauge build on it in layers. Each call makes new objects and
 * returns the component the caller will want to keep.
 */
#include "game/content/MenuWidgets.hpp"

#include "engine/core/Transform.hpp"
#include "game/content/MenuStyle.hpp"

// Anchor and pivot coincide, so the position is the offset between matching corners: with {0, 1},
// a position of {40, -24} puts the top left corner 40 right of and 24 below the parent's.
Place Place::At(Vector2 anchor, Vector2 position, Vector2 size) {
    Place p;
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
    // The pivot stays in the middle, so uneven insets must shift the centre by half their
    // difference. Inset(10, 30, 0, 0) in a parent 400 wide gives a width of 360 shifted by -10,
    // which spans 10 to 370.
    p.position = {(left - right) / 2, (bottom - top) / 2};
    return p;
}

Place Place::TopBand(float height, float fromTop) {
    Place p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    // Y points up, so a distance from the top is negative.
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

namespace MenuWidgets {

RectTransform* RectOf(const GameObject* go) {
    return RectTransform::On(go);
}

Canvas* RootCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    RectTransform* rect = RectTransform::GetOrAdd(go);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

GameObject* Element(const std::string& name, Transform* parent, const Place& place) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::GetOrAdd(go);
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    // For a point anchor this is the real size; for a stretched one it is the difference from the
    // parent.
    rect->sizeDelta = place.size;
    return go;
}

Image* Panel(const std::string& name, Transform* parent, const Place& place, Color color) {
    auto* image = Element(name, parent, place)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text,
            int fontSize, TextAnchor alignment, Color color) {
    auto* label = Element(name, parent, place)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // A label is read, not pressed: taps go to what lies beneath it.
    label->raycastTarget = false;
    return label;
}

Button* PlainButton(const std::string& name, Transform* parent, const Place& place, Color fill) {
    Image* image = Panel(name, parent, place, fill);
    auto* button = image->gameObject->AddComponent<Button>();
    // The fill image and the button share one object, so the fill is both the area to press and
    // the button's graphic.
    button->targetGraphic = image;
    return button;
}

Button* TextButton(const std::string& name, Transform* parent, const Place& place,
                   const std::string& caption, Color fill, int fontSize,
                   const std::string& captionName) {
    Button* button = PlainButton(name, parent, place, fill);
    // The caption fills the button less 8 units a side; as a Label it lets presses through.
    Text* label = Label(captionName, button->transform, Place::Fill(8), caption, fontSize);
    label->fontStyle = FontStyle::Bold;
    return button;
}

Text* CaptionOf(const Button* button) {
    // Gives null for a null button. The true argument includes inactive objects, so a hidden
    // button's caption is found too; with several texts, the first one found is returned.
    return button ? button->gameObject->GetComponentInChildren<Text>(true) : nullptr;
}

Image* Gauge(const std::string& trackName, const std::string& fillName, Transform* parent,
             const Place& place, Color fill) {
    Image* track = Panel(trackName, parent, place, MenuStyle::Muted);
    track->raycastTarget = false;
    // Returns this bar, not the track, because its fill is what callers change. The inset of 3
    // leaves a rim: a track of 170 by 22 holds a bar of 164 by 16.
    Image* bar = Panel(fillName, track->transform, Place::Fill(3), fill);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
    bar->raycastTarget = false;
    return bar;
}

} // namespace MenuWidgets
