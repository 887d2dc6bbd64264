#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Place.hpp"
#include "engine/ui/RectOffset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <string>

// Builds widget trees in code, the way a scene file would lay them out. Every element is named
// by the caller, after the field that refers to it.
namespace UiBuilder {
// The near-white ink of labels and captions unless the caller picks another.
inline constexpr Color Ink = Color::Hex(0xf2f4f7);

// Makes the owner's handler the button's one click listener, clearing any earlier ones; no
// button, nothing.
template <class T> void Wire(Button* button, T* owner, void (T::*handler)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, handler);
}

// An object with its own canvas, stretched over the screen (a root canvas whatever its parent).
Canvas* RootCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
// A bare element: an object with a rectangle.
GameObject* Element(const std::string& name, Transform* parent, const Place& place);
Image* Panel(const std::string& name, Transform* parent, const Place& place, Color color);
Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text,
            int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Ink);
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
             const Place& place, Color track, Color fill);
// What a slider is drawn in: its track (the image that takes the pointer), the fill up to the
// value and the handle.
struct SliderLook {
    Color track, fill, handle;
};
// A slider that runs left to right along its track at place.
Slider* SliderBar(const std::string& name, Transform* parent, const Place& place,
                  const SliderLook& look);

enum class ScrollAxis { Vertical, Horizontal };
// A list that scrolls, as built by ScrollView: the scroll view and its content's layout group.
template <class Layout> struct ScrollList {
    ScrollRect* scroll;
    Layout* layout;
    GameObject* content() const { return layout->gameObject; }
};
// The scroll view's element at place: a backing of the given colour (a clear one still takes
// the drags that scroll the list) that clips what lies in it.
GameObject* ScrollViewport(const std::string& name, Transform* parent, const Place& place,
                           Color backing);
// The content element of a scroll view, along the view's edge where the list starts.
GameObject* ScrollContent(const std::string& name, GameObject* view, ScrollAxis axis);
// Makes content grow along axis to what its layout group needs, and view scroll it that way.
ScrollRect* ScrollOver(GameObject* view, GameObject* content, ScrollAxis axis);
// A list that scrolls along axis: the view named name at place, and in it the content named
// contentName, whose children the group Layout places.
template <class Layout>
ScrollList<Layout> ScrollView(const std::string& name, const std::string& contentName,
                              Transform* parent, const Place& place, Color backing,
                              ScrollAxis axis = ScrollAxis::Vertical) {
    GameObject* view = ScrollViewport(name, parent, place, backing);
    GameObject* content = ScrollContent(contentName, view, axis);
    auto* layout = content->AddComponent<Layout>();
    return {ScrollOver(view, content, axis), layout};
}

// A hollow rectangle: four bars along the edges of an element that takes no taps, each as
// thick as its side of sides.
GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         RectOffset sides, Color color);
inline GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                                float thickness, Color color) {
    return OutlineFrame(name, parent, place, {thickness, thickness, thickness, thickness}, color);
}
RectTransform* RectOf(const GameObject* go);
} // namespace UiBuilder
