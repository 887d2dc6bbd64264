/*
 * Builds UI objects in layers: Element creates an object with a RectTransform, Panel and Label add
 * an Image or a Text to one, and MakeButton joins a Panel and a Label. Placement comes from
 * UiPlace, copied field by field onto the RectTransform. The object or component made is returned,
 * so the caller can go on setting it up.
 */
#include "kit/hud/KitUi.hpp"

#include "engine/ui/Canvas.hpp"

namespace KitUi {

GameObject* Canvas(const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::GetOrAdd(go);
    // The leading :: is needed because inside this namespace Canvas names the function, not the
    // component.
    go->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* Element(const std::string& name, Transform* parent, const UiPlace& place) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::GetOrAdd(go);
    rt->anchorMin = place.anchorMin;
    rt->anchorMax = place.anchorMax;
    rt->pivot = place.pivot;
    rt->anchoredPosition = place.position;
    rt->sizeDelta = place.size;
    return go;
}

Image* Panel(const std::string& name, Transform* parent, const UiPlace& place, Color color) {
    auto* image = Element(name, parent, place)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const UiPlace& place,
            const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = Element(name, parent, place)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Labels let pointer input through, so a caption does not block the button it lies on.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const UiPlace& place,
                   const std::string& caption, Color color) {
    Image* image = Panel(name, parent, place, color);
    auto* button = image->gameObject->AddComponent<Button>();
    button->targetGraphic = image;
    // Anchors from 0 to 1 with a zero size make the caption fill the button whatever its size.
    Label("Text", image->transform, UiPlace::Stretch(), caption, 22, Color::white());
    return button;
}

} // namespace KitUi
