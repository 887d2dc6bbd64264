/*
 * Arranges an element's active children by writing their anchors, sizes and positions. The row and
 * column code is shared: it measures along and across the direction of the layout, and turns back
 * to x and y when it places a child. PreferredSize adds up the children's present sizes, while
 * ArrangeChildren fits them into the element's own rect.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform->childCount(); ++i) {
        GameObject* child = transform->GetChild(i)->gameObject;
        // Tests the child's own flag, so a group beneath a hidden parent still measures its
        // children.
        if (!child->activeSelf()) continue;
        if (RectTransform* rt = RectTransform::On(child)) out.push_back(rt);
    }
    return out;
}

Rect LayoutGroup::OwnRect() const {
    RectTransform* rt = RectTransform::On(gameObject);
    return rt ? rt->rect() : Rect();
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float yFromTop, Vector2 size) {
    // With both anchors on the parent's top left corner, sizeDelta is the child's full size and
    // positions count from that corner.
    child->anchorMin = Vector2(0, 1);
    child->anchorMax = Vector2(0, 1);
    child->sizeDelta = size;
    // The position is that of the pivot, with y pointing up: a 100 by 40 child with a centred
    // pivot, at x 10 and 20 from the top, gets (60, -40).
    child->anchoredPosition =
        Vector2(x + child->pivot.x * size.x, -yFromTop - (1 - child->pivot.y) * size.y);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children = ActiveChildren();
    float along = 0, across = 0;
    for (RectTransform* child : children) {
        Vector2 size = child->rect().size();
        along += vertical ? size.y : size.x;
        across = std::max(across, vertical ? size.x : size.y);
    }
    // There is one gap fewer than children. The check matters because size() is unsigned and 0 - 1
    // would wrap round.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return vertical ? Vector2(across + padding.horizontal(), along + padding.vertical())
                    : Vector2(along + padding.horizontal(), across + padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    std::vector<RectTransform*> children = ActiveChildren();
    if (children.empty()) return;
    Rect own = OwnRect();
    Vector2 inner(own.width - padding.horizontal(), own.height - padding.vertical());
    const float count = static_cast<float>(children.size());
    const bool controlAlong = vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical ? childControlWidth : childControlHeight;
    const float innerAlong = vertical ? inner.y : inner.x;
    const float innerAcross = vertical ? inner.x : inner.y;
    // An equal part for each child once the gaps are taken off: 320 with 3 children and gaps of 10
    // gives 300 / 3 = 100.
    const float share = (innerAlong - spacing * (count - 1)) / count;

    std::vector<Vector2> sizes; // along, across
    float total = spacing * (count - 1);
    for (RectTransform* child : children) {
        Vector2 size = child->rect().size();
        // Controlled children fill the whole length, so no space is left over and alignment along
        // it has no effect.
        float a = controlAlong ? share : (vertical ? size.y : size.x);
        float c = controlAcross ? innerAcross : (vertical ? size.x : size.y);
        sizes.emplace_back(a, c);
        total += a;
    }
    Vector2 align = AnchorFractions(childAlignment);
    const float alignAlong = vertical ? align.y : align.x;
    const float alignAcross = vertical ? align.x : align.y;
    // Leftover space before the first child: 300 inside with a total of 200, centred, starts at
    // 50. When the children overflow it is negative, and centred ones stick out equally at both
    // ends.
    float cursor = (innerAlong - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        float across = (innerAcross - sizes[i].y) * alignAcross;
        // Sizes are stored as (along, across), so a column swaps them back to width and height.
        if (vertical)
            PlaceChild(children[i], padding.left + across, padding.top + cursor,
                       Vector2(sizes[i].y, sizes[i].x));
        else
            PlaceChild(children[i], padding.left + cursor, padding.top + across,
                       Vector2(sizes[i].x, sizes[i].y));
        cursor += sizes[i].x + spacing;
    }
}
