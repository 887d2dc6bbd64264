#pragma once
// Walks a canvas tree in drawing order with each element's placement, for drawing and
// hit testing alike.
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

#include <optional>
#include <typeinfo>

struct UINode {
    GameObject* gameObject;
    RectTransform* rectTransform;
    Rect local;
    UIFrame frame;
    const std::optional<Rect>& clip; // the screen area the element is visible in, when limited
};

namespace ui_detail {
inline bool HasLiveMask(const GameObject* go) {
    for (const auto& c : go->Components())
        if (typeid(*c) == typeid(RectMask2D)) return c->isActiveAndEnabled();
    return false;
}

inline std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

template <class Visit> void WalkNode(const UINode& node, Visit& visit) {
    visit(node);
    Transform* t = node.gameObject->transform;
    if (t->childCount() == 0) return;
    const std::optional<Rect> childClip =
        HasLiveMask(node.gameObject) ? Intersect(node.clip, node.frame.ToScreen(node.local))
                                     : node.clip;
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject;
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = RectTransform::On(child);
        if (!rt) continue; // not a widget: neither it nor its children are drawn
        Rect local;
        UIFrame frame;
        rt->Place(node.local, node.frame, local, frame);
        WalkNode(UINode{child, rt, local, frame, childClip}, visit);
    }
}
} // namespace ui_detail

// Visits every active element under a root, parents before children, earlier siblings first.
template <class Visit> void WalkWidgetTree(RectTransform* root, Visit&& visit) {
    if (!root || !root->gameObject->activeInHierarchy()) return;
    Rect local;
    UIFrame frame;
    root->Resolve(local, frame);
    const std::optional<Rect> noClip;
    ui_detail::WalkNode(UINode{root->gameObject, root, local, frame, noClip}, visit);
}
