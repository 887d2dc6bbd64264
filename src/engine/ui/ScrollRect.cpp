#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace {
// How far a span [lo, hi] must move to stay over the view [viewLo, viewHi]; a span shorter
// than the view keeps to its start (the top, when `fromHigh`).
float Correction(float lo, float hi, float viewLo, float viewHi, bool fromHigh) {
    if (hi - lo <= viewHi - viewLo) return fromHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}
} // namespace

void ScrollRect::OnEnable() {
    LayoutRebuilder::Register(this);
}

void ScrollRect::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport.get() : RectTransform::On(gameObject);
}

void ScrollRect::MoveContent(Vector2 screenOffset) {
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    if (!horizontal) screenOffset.x = 0;
    if (!vertical) screenOffset.y = 0;
    Rect parentLocal;
    UIFrame parentFrame;
    content->ResolveParent(parentLocal, parentFrame);
    // The anchored position moves in the parent's units.
    Vector2 parentScale = parentFrame.scale;
    Rect c = content->GetScreenRect();
    Rect v = view->GetScreenRect();
    c.x += screenOffset.x;
    c.y += screenOffset.y;
    if (horizontal) screenOffset.x += Correction(c.x, c.xMax(), v.x, v.xMax(), false);
    if (vertical) screenOffset.y += Correction(c.y, c.yMax(), v.y, v.yMax(), true);
    if (parentScale.x != 0) content->anchoredPosition.x += screenOffset.x / parentScale.x;
    if (parentScale.y != 0) content->anchoredPosition.y += screenOffset.y / parentScale.y;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    MoveContent(eventData.delta);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!view) return;
    Vector2 scale = view->ScreenFrame().scale;
    // Wheel up brings earlier items into view: the content moves down.
    Vector2 offset(-eventData.scrollDelta.x * scrollSensitivity * scale.x,
                   -eventData.scrollDelta.y * scrollSensitivity * scale.y);
    // A plain wheel over a row: up brings the earlier (left) items into view.
    if (!vertical && horizontal && offset.x == 0) offset.x = -offset.y;
    MoveContent(offset);
}

void ScrollRect::ArrangeChildren() {
    MoveContent(Vector2::zero());
}

void ScrollRect::ScrollIntoView(const RectTransform* item) {
    RectTransform* view = ViewRect();
    if (!item || !view) return;
    const Rect i = item->GetScreenRect(), v = view->GetScreenRect();
    // Past one edge: bring that edge in, but never the far edge past the view's top (right).
    auto shift = [](float lo, float hi, float viewLo, float viewHi) {
        if (hi > viewHi) return viewHi - hi;
        if (lo < viewLo) return std::min(viewLo - lo, viewHi - hi);
        return 0.0f;
    };
    MoveContent({shift(i.x, i.xMax(), v.x, v.xMax()), shift(i.y, i.yMax(), v.y, v.yMax())});
}

Rect ScrollRect::ViewScreenRect() const {
    RectTransform* view = ViewRect();
    return view ? view->GetScreenRect() : Rect{};
}

ScrollRect* ScrollRect::Around(const GameObject* go) {
    for (Transform* t = go ? go->transform->parent() : nullptr; t; t = t->parent())
        if (auto* scroll = t->gameObject->GetComponent<ScrollRect>();
            scroll && scroll->isActiveAndEnabled())
            return scroll;
    return nullptr;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* view = ViewRect();
    if (!content || !view) return 1;
    Rect c = content->GetScreenRect(), v = view->GetScreenRect();
    float room = c.height - v.height;
    if (room <= 0) return 1;
    return Mathf::Clamp01((v.y - c.y) / room);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    Rect c = content->GetScreenRect(), v = view->GetScreenRect();
    float room = c.height - v.height;
    if (room <= 0) return;
    float targetBottom = v.y - Mathf::Clamp01(t) * room;
    MoveContent(Vector2(0, targetBottom - c.y));
}
