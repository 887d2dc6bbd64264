/*
 * Works out where an element lies on screen from its anchors, pivot, offset and size. Resolve
 * obtains the parent's rectangle and frame, recursing up to the canvas, and Place derives the
 * element's own from them; rect, ScreenFrame, GetScreenRect and position each hand out part of
 * that result. Nothing is cached, so a query reflects the current fields of the whole parent chain
 * and costs a walk up it. The setters solve the same equations backwards for anchoredPosition or
 * sizeDelta.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <limits>
#include <typeinfo>

namespace {
float OwnRotationZ(const Transform* t) {
    const Quaternion& q = t->localRotation;
    // An unturned element gets exactly 0 without the conversion to Euler angles, which lets
    // UIFrame::Covers take its quick path.
    if (q.x == 0 && q.y == 0 && q.z == 0) return 0;
    return t->localEulerAngles().z;
}

void CanvasSpace(Rect& local, UIFrame& frame) {
    Vector2 size = Canvas::CanvasSize();
    float scale = Canvas::ScaleFactor();
    // The canvas rectangle starts at its bottom left corner, unlike an element's, whose origin is
    // the pivot.
    local = Rect(0, 0, size.x, size.y);
    frame = UIFrame{Vector2::zero(), Vector2(scale, scale), 0};
}
} // namespace

Rect UIFrame::ToScreen(const Rect& local) const {
    Vector2 a = ToScreen(Vector2(local.x, local.y));
    Vector2 b = ToScreen(Vector2(local.xMax(), local.yMax()));
    // A negative scale swaps the corners, so the smaller coordinate and the absolute extent are
    // taken.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

Vector2 UIFrame::ToLocal(Vector2 screen) const {
    constexpr float far = std::numeric_limits<float>::infinity();
    Vector2 d = screen - origin;
    if (rotationDegrees != 0) {
        // The turn is undone before the scale is divided out, because the scale applies along the
        // element's own axes. With a rotation of 90 degrees, a point 10 pixels above the pivot
        // becomes (10, 0).
        float r = -rotationDegrees * Mathf::Deg2Rad;
        float c = std::cos(r), s = std::sin(r);
        d = Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // A collapsed element covers no point.
    return {scale.x == 0 ? far : d.x / scale.x, scale.y == 0 ? far : d.y / scale.y};
}

// graphic_ is left null in the copy, which would otherwise point at the other element's graphic.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), anchorMin(other.anchorMin), anchorMax(other.anchorMax), pivot(other.pivot),
      anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta) {}

RectTransform* RectTransform::On(const GameObject* go) {
    if (!go) return nullptr;
    // Hit tests ask this of every element: an exact type test is far cheaper than a cast, and
    // the first component is always the object's Transform.
    const auto& components = go->Components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        // The class is final, so the exact test cannot miss a derived type.
        if (typeid(component) == typeid(RectTransform))
            return static_cast<RectTransform*>(&component);
    }
    return nullptr;
}

RectTransform* RectTransform::GetOrAdd(GameObject* go) {
    if (RectTransform* rt = On(go)) return rt;
    return go->AddComponent<RectTransform>();
}

// Only the direct parent counts: below an object without a RectTransform, an element is placed
// against the canvas.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform ? transform->parent() : nullptr;
    return parent ? On(parent->gameObject) : nullptr;
}

void RectTransform::Place(const Rect& parentLocal, const UIFrame& parentFrame, Rect& local,
                          UIFrame& frame) const {
    Vector2 corner(parentLocal.x, parentLocal.y);
    Vector2 aMin = corner + Vector2::Scale(parentLocal.size(), anchorMin);
    Vector2 aMax = corner + Vector2::Scale(parentLocal.size(), anchorMax);
    Vector2 span = aMax - aMin;
    // In a parent 400 wide, anchors at 0 and 1 with a sizeDelta of -40 give a width of 360. Where
    // the anchors coincide the span is 0 and sizeDelta is the size itself.
    Vector2 size = span + sizeDelta;
    Vector2 pivotInParent = aMin + Vector2::Scale(span, pivot) + anchoredPosition;
    local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    Vector2 ownScale =
        transform ? Vector2(transform->localScale.x, transform->localScale.y) : Vector2::one();
    // The pivot goes through the parent's frame alone, so the element's own scale grows it about
    // the pivot without moving the pivot.
    frame.origin = parentFrame.ToScreen(pivotInParent);
    frame.scale = Vector2::Scale(parentFrame.scale, ownScale);
    frame.rotationDegrees = transform ? OwnRotationZ(transform) : 0;
}

void RectTransform::Resolve(Rect& local, UIFrame& frame) const {
    // Only a canvas without a parent rectangle fills the canvas space; a nested one is placed by
    // its anchors like other elements.
    if (!parentRect() && GetComponent<Canvas>()) {
        CanvasSpace(local, frame);
        return;
    }
    Rect parentLocal;
    UIFrame parentFrame;
    ResolveParent(parentLocal, parentFrame);
    Place(parentLocal, parentFrame, local, frame);
}

Rect RectTransform::rect() const {
    Rect local;
    UIFrame frame;
    Resolve(local, frame);
    return local;
}

UIFrame RectTransform::ScreenFrame() const {
    Rect local;
    UIFrame frame;
    Resolve(local, frame);
    return frame;
}

Rect RectTransform::GetScreenRect() const {
    Rect local;
    UIFrame frame;
    Resolve(local, frame);
    return frame.ToScreen(local);
}

Vector2 RectTransform::position() const {
    return ScreenFrame().origin;
}

void RectTransform::ResolveParent(Rect& parentLocal, UIFrame& parentFrame) const {
    if (RectTransform* parent = parentRect())
        parent->Resolve(parentLocal, parentFrame);
    else
        CanvasSpace(parentLocal, parentFrame);
}

void RectTransform::SetPosition(Vector2 screen) {
    Rect parentLocal, local;
    UIFrame parentFrame, frame;
    ResolveParent(parentLocal, parentFrame);
    // Placing the element as it stands gives the pivot's current screen position, from which the
    // offset is measured.
    Place(parentLocal, parentFrame, local, frame);
    // The pivot moves by the screen offset, expressed in the parent's units.
    Vector2 offset = screen - frame.origin;
    // At a parent scale of 2, an offset of 30 pixels adds 15 units. An axis scaled to 0 is left
    // alone, since no offset could move the pivot along it.
    if (parentFrame.scale.x != 0) anchoredPosition.x += offset.x / parentFrame.scale.x;
    if (parentFrame.scale.y != 0) anchoredPosition.y += offset.y / parentFrame.scale.y;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parentLocal;
    UIFrame parentFrame;
    ResolveParent(parentLocal, parentFrame);
    // Inverts the size sum in Place: for a width of 100 in a parent 400 wide with anchors at 0.25
    // and 0.75, sizeDelta.x becomes 100 - 200 = -100.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentLocal.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentLocal.height * (anchorMax.y - anchorMin.y);
}

// The pivot is kept, as it does not affect the area covered once offset and sizeDelta are zero.
void RectTransform::StretchToParent() {
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    anchoredPosition = Vector2::zero();
    sizeDelta = Vector2::zero();
}
