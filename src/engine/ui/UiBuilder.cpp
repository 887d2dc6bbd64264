/*
 * Assembles widgets from game objects and components, each helper building on simpler ones:
 * Element makes the object and its rectangle, Panel and Label put a graphic on it, and buttons,
 * gauges and frames are put together from those. A scrolling list is built in order, viewport,
 * content, layout group, then ScrollOver to join them. The helpers keep no state of their own and
 * return the part a caller is likely to go on using, which is not always the outermost object.
 */
#include "engine/ui/UiBuilder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/RectMask2D.hpp"

namespace UiBuilder {

RectTransform* RectOf(const GameObject* go) {
    return RectTransform::On(go);
}

Canvas* RootCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::GetOrAdd(go);
    // Anchors on opposite corners with no extra size make the rectangle follow the whole area it
    // is laid out in.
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
    // The button's own background is the graphic it works on; the caption that TextButton adds
    // later is a separate child.
    button->targetGraphic = image;
    return button;
}

Button* TextButton(const std::string& name, Transform* parent, const Place& place,
                   const std::string& caption, Color fill, int fontSize,
                   const std::string& captionName) {
    Button* button = PlainButton(name, parent, place, fill);
    // Label turns off raycastTarget, so a press on the caption reaches the button's image beneath
    // it.
    Text* label = Label(captionName, button->transform, Place::Fill(8), caption, fontSize);
    label->fontStyle = FontStyle::Bold;
    return button;
}

Text* CaptionOf(const Button* button) {
    // Searches by component type, not by name, so it works whatever captionName the button was
    // built with. A null button gives null.
    return button ? button->gameObject->GetComponentInChildren<Text>(true) : nullptr;
}

Image* Gauge(const std::string& trackName, const std::string& fillName, Transform* parent,
             const Place& place, Color track, Color fill) {
    Image* trackImage = Panel(trackName, parent, place, track);
    trackImage->raycastTarget = false;
    // The fill is a child of the track, so it moves with it. The fill is what gets returned; reach
    // the track through its parent.
    Image* bar = Panel(fillName, trackImage->transform, Place::Fill(3), fill);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
    bar->raycastTarget = false;
    return bar;
}

Slider* SliderBar(const std::string& name, Transform* parent, const Place& place,
                  const SliderLook& look) {
    GameObject* track = Element(name, parent, place);
    // The image goes on before the slider, so that Slider::Awake finds a graphic and does not add
    // its grey default.
    track->AddComponent<Image>()->color = look.track;
    auto* slider = track->AddComponent<Slider>();
    slider->fillColor = look.fill;
    slider->handleColor = look.handle;
    return slider;
}

GameObject* ScrollViewport(const std::string& name, Transform* parent, const Place& place,
                           Color backing) {
    GameObject* view = Element(name, parent, place);
    view->AddComponent<Image>()->color = backing;
    view->AddComponent<RectMask2D>();
    return view;
}

GameObject* ScrollContent(const std::string& name, GameObject* view, ScrollAxis axis) {
    // The band starts with no extent along the scroll axis; the fitter that ScrollOver adds gives
    // it its size from the layout's preferred one.
    return Element(name, view->transform,
                   axis == ScrollAxis::Vertical ? Place::TopBand(0) : Place::LeftBand(0));
}

ScrollRect* ScrollOver(GameObject* view, GameObject* content, ScrollAxis axis) {
    const bool vertical = axis == ScrollAxis::Vertical;
    // Only the scrolled axis is set to fit the content. The size across it stays as the content's
    // place laid it out.
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    (vertical ? fitter->verticalFit : fitter->horizontalFit) =
        ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectOf(content);
    // Both flags are written, so the list moves along exactly one axis whatever ScrollRect's
    // defaults are.
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    return scroll;
}

GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         RectOffset sides, Color color) {
    GameObject* frame = Element(name, parent, place);
    Panel("Top", frame->transform, Place::TopBand(sides.top), color)->raycastTarget = false;
    Panel("Bottom", frame->transform, Place::BottomBand(sides.bottom), color)->raycastTarget =
        false;
    // The side bars run between the top and bottom ones, so no corner is drawn twice.
    Place left = Place::Inset(0, 0, sides.top, sides.bottom);
    // Bringing both horizontal anchors to the left edge stops the bar stretching across, so size.x
    // becomes its thickness. The pivot at x 0 makes that thickness grow inwards from the edge.
    // With sides of 2 in a frame 100 high, the bar is 96 high.
    left.anchorMax.x = 0;
    left.pivot = {0, 0.5f};
    left.size.x = sides.left;
    Place right = Place::Inset(0, 0, sides.top, sides.bottom);
    // The mirror of the left bar: both anchors at x 1 and the pivot at 1, so it grows inwards from
    // the right edge.
    right.anchorMin.x = 1;
    right.pivot = {1, 0.5f};
    right.size.x = sides.right;
    Panel("Left", frame->transform, left, color)->raycastTarget = false;
    Panel("Right", frame->transform, right, color)->raycastTarget = false;
    return frame;
}

} // namespace UiBuilder
