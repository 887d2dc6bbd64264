/*
 * Keeps a list of the enabled canvases, scales the reference size to the screen and flattens a
 * widget tree into draw items. OnEnable and OnDisable maintain the list, from which AllInDrawOrder
 * picks and sorts the roots. BuildDrawList then walks one canvas and does not ask for a layout
 * rebuild itself.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Slider.hpp"

#include <algorithm>

namespace {
std::vector<Ref<Canvas>>& LiveCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
} // namespace

void Canvas::Awake() {
    RectTransform::GetOrAdd(gameObject);
}

void Canvas::OnEnable() {
    LiveCanvases().emplace_back(this);
}

void Canvas::OnDisable() {
    // Entries whose canvas is gone are swept out along with this one.
    std::erase_if(LiveCanvases(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

float Canvas::ScaleFactor() {
    if (Screen::width <= 0 || Screen::height <= 0) return 1;
    // The smaller ratio makes the whole reference fit: 2560 x 1080 gives min(2, 1.5) = 1.5, and
    // CanvasSize is then about 1707 x 720.
    return std::min(Screen::width / referenceResolution.x, Screen::height / referenceResolution.y);
}

Vector2 Canvas::CanvasSize() {
    if (Screen::width <= 0 || Screen::height <= 0) return referenceResolution;
    float scale = ScaleFactor();
    return {Screen::width / scale, Screen::height / scale};
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform->parent();
    return !parent || !RectTransform::On(parent->gameObject);
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : LiveCanvases())
        if (c && c->isRootCanvas()) out.push_back(c.get());
    // The sort must be stable so that equal orders keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    LayoutRebuilder::RebuildAll();
}

std::vector<UIDrawItem> Canvas::BuildDrawList() const {
    std::vector<UIDrawItem> items;
    WalkWidgetTree(RectTransform::On(gameObject), [&](const UINode& node) {
        UIDrawItem item;
        item.screenRect = node.frame.ToScreen(node.local);
        item.pivotScreen = node.frame.origin;
        item.clip = node.clip;
        if (Graphic* g = node.rectTransform->graphic()) {
            item.graphic = g;
            item.rotationDegrees = node.frame.rotationDegrees;
            items.push_back(item);
        }
        if (const Slider* slider = node.rectTransform->slider()) {
            // The item is reused, so the graphic is cleared; an element with both yields two
            // items, the slider drawn second.
            item.graphic = nullptr;
            item.slider = slider;
            item.rotationDegrees = 0;
            items.push_back(item);
        }
    });
    return items;
}
