/*
 * Turns raw pointer calls into handler calls on widgets. A raycast finds the topmost element,
 * FindHandler climbs from it to a component that takes the event, and one shared PointerState
 * carries the press, drag and hover from call to call. A click needs Press and then Release to
 * find the same click object, with no drag in progress at the release. Each public pointer call is
 * also reported through UiCall before it acts.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiCall.hpp"

namespace {
// Objects are held by Ref because handlers may destroy widgets between one pointer call and the
// next.
struct PointerState {
    Ref<GameObject> pressObject; // took the pointer-down
    Ref<GameObject> clickObject; // would take the click if released over it
    Ref<GameObject> dragObject;
    Ref<GameObject> hoverObject;
    bool pressed = false;
    bool eligibleForClick = false;
    Vector2 pressPosition;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// Disabled components are passed over, so the search can go on to a parent. A Selectable that is
// enabled but not interactable is still found, and so keeps the event from its parents.
template <class I> I* HandlerOn(const GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->Components())
        if (c->isActiveAndEnabled())
            if (I* handler = dynamic_cast<I*>(c.get())) return handler;
    return nullptr;
}

// The first object from `from` up its parents that handles I.
template <class I> std::pair<GameObject*, I*> FindHandler(GameObject* from) {
    for (Transform* t = from ? from->transform : nullptr; t; t = t->parent())
        if (I* handler = HandlerOn<I>(t->gameObject)) return {t->gameObject, handler};
    return {nullptr, nullptr};
}

// Reads the shared state at the moment of the call, so callers must update that state first. The
// deltas are left for the caller to fill in.
PointerEventData EventAt(Vector2 point) {
    PointerEventData data;
    data.position = point;
    data.pressPosition = State().pressed ? State().pressPosition : point;
    data.pointerPress = State().pressObject.get();
    data.dragging = static_cast<bool>(State().dragObject);
    return data;
}

GameObject* TopmostIn(const Canvas& canvas, Vector2 point) {
    GameObject* topmost = nullptr;
    WalkWidgetTree(RectTransform::On(canvas.gameObject), [&](const UINode& node) {
        // Geometry first: most elements are not under the point, and their graphic then
        // never needs to be read.
        if (!node.frame.Covers(node.local, point)) return;
        if (node.clip && !node.clip->Contains(point)) return;
        Graphic* g = node.rectTransform->graphic();
        // An element without a raycast target lets the point through to whatever was drawn before
        // it.
        if (!g || !g->raycastTarget) return;
        if (!g->IsRaycastLocationValid(node.frame.ToLocal(point), node.local)) return;
        topmost = node.gameObject; // later in drawing order means on top
    });
    return topmost;
}

// A null element alone could mean empty space or a widget destroyed since; onSomething tells the
// two apart.
struct Landing {
    Ref<GameObject> element;
    bool onSomething = false;
};

// The press half of a tap; returns the element it landed on.
Landing Press(Vector2 point) {
    PointerState& s = State();
    // Finishes a drag left over from an earlier gesture before its press data is overwritten.
    EventSystem::EndDrag(point);
    GameObject* hit = EventSystem::RaycastTopmost(point);
    s.pressed = true;
    s.eligibleForClick = true;
    s.pressPosition = point;
    Landing landing{Ref<GameObject>(hit), hit != nullptr};
    auto [downObject, down] = FindHandler<IPointerDownHandler>(hit);
    s.pressObject = downObject;
    s.clickObject = FindHandler<IPointerClickHandler>(hit).first;
    auto [selectedObject, selectable] = FindHandler<Selectable>(hit);
    EventSystem::currentSelectedGameObject =
        selectable && selectable->IsInteractable() ? selectedObject : nullptr;
    // Built after pressObject is stored, so the handler sees itself as pointerPress.
    PointerEventData data = EventAt(point);
    if (down) down->OnPointerDown(data);
    return landing;
}

// The release half; `known` is the element under the point when that is known already.
// Returns the object whose click went through.
GameObject* Release(Vector2 point, std::optional<GameObject*> known = std::nullopt) {
    PointerState& s = State();
    // A drag can run without a press, and a release then only ends it.
    if (!s.pressed) {
        EventSystem::EndDrag(point);
        return nullptr;
    }
    PointerEventData data = EventAt(point);
    // Held by Ref: the pointer-up handler may destroy what lies under the pointer.
    Ref<GameObject> hit(known ? *known : EventSystem::RaycastTopmost(point));
    // The object that took the press hears the release wherever the pointer is now, provided its
    // handler is still enabled.
    if (auto* up = HandlerOn<IPointerUpHandler>(s.pressObject.get())) up->OnPointerUp(data);
    GameObject* clicked = nullptr;
    if (s.dragObject) {
        EventSystem::EndDrag(point);
    } else if (s.eligibleForClick) {
        auto [go, handler] = FindHandler<IPointerClickHandler>(hit.get());
        // A click handler that is not a Selectable has no interactable state and always reacts.
        auto* selectable = dynamic_cast<Selectable*>(handler);
        bool reacts = handler && (!selectable || selectable->IsInteractable());
        // Pressing one button and releasing over another clicks neither.
        if (go && go == s.clickObject.get() && reacts) {
            handler->OnPointerClick(data);
            clicked = go;
        }
    }
    s.pressed = false;
    s.eligibleForClick = false;
    s.pressObject = nullptr;
    s.clickObject = nullptr;
    return clicked;
}
} // namespace

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    // Layout is brought up to date first, so the hit test uses current rects.
    LayoutRebuilder::RebuildAll();
    std::vector<Canvas*> canvases = Canvas::AllInDrawOrder();
    // Draw order runs from bottom to top, so the canvases are searched backwards.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = TopmostIn(**it, screenPoint)) return hit;
    return nullptr;
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    UiCall::Tell({UiCall::Kind::PointerDown, screenPoint, {}});
    Press(screenPoint);
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    UiCall::Tell({UiCall::Kind::PointerUp, screenPoint, {}});
    Release(screenPoint);
}

GameObject* EventSystem::Click(Vector2 screenPoint) {
    UiCall::Tell({UiCall::Kind::Click, screenPoint, {}});
    Landing landing = Press(screenPoint);
    // A tap is one instant: the release lands where the press did, unless the press handler
    // took that element away.
    const Ref<GameObject>& under = landing.element;
    bool taken = landing.onSomething && (!under || !under->activeInHierarchy());
    // nullopt makes Release raycast again, while an optional holding null means the press hit
    // empty space and no second raycast is needed.
    return Release(screenPoint, taken ? std::nullopt : std::optional<GameObject*>(under.get()));
}

std::optional<Vector2> EventSystem::ScreenCenterOf(const GameObject* target) {
    RectTransform* rt = RectTransform::On(target);
    if (!rt || !target->activeInHierarchy()) return std::nullopt;
    LayoutRebuilder::RebuildAll();
    return rt->GetScreenRect().center();
}

bool EventSystem::ClickOn(const GameObject* target) {
    std::optional<Vector2> centre = ScreenCenterOf(target);
    // False too when a parent of the target, or a child with its own handler, took the click.
    return centre && Click(*centre) == target;
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    UiCall::Tell({UiCall::Kind::PointerMove, screenPoint, {}});
    PointerState& s = State();
    auto [go, handler] = FindHandler<IPointerEnterHandler>(RaycastTopmost(screenPoint));
    // Moving between children of one handler changes nothing, so enter and exit fire only when the
    // handling object changes.
    if (go == s.hoverObject.get()) return;
    PointerEventData data = EventAt(screenPoint);
    if (auto* old = HandlerOn<IPointerEnterHandler>(s.hoverObject.get())) old->OnPointerExit(data);
    s.hoverObject = go;
    if (handler) handler->OnPointerEnter(data);
}

void EventSystem::Drag(Vector2 screenPoint, Vector2 delta) {
    UiCall::Tell({UiCall::Kind::Drag, screenPoint, delta});
    PointerState& s = State();
    // True on the first call of a gesture, and again if the dragged object lost its handler
    // midway.
    if (!HandlerOn<IDragHandler>(s.dragObject.get())) {
        s.dragObject = nullptr;
        // Without a press the start is worked back from the movement: point (300, 200) with delta
        // (50, 0) began at (250, 200).
        Vector2 start = s.pressed ? s.pressPosition : screenPoint - delta;
        auto [go, handler] = FindHandler<IDragHandler>(RaycastTopmost(start));
        if (!handler) return;
        s.dragObject = go;
        // A drag taken by another object (a list under a button) is not a tap.
        if (go != s.clickObject.get()) s.eligibleForClick = false;
        PointerEventData begin = EventAt(start);
        begin.pressPosition = start;
        handler->OnBeginDrag(begin);
    }
    // Looked up afresh because OnBeginDrag may have destroyed or disabled the object.
    if (auto* handler = HandlerOn<IDragHandler>(s.dragObject.get())) {
        PointerEventData data = EventAt(screenPoint);
        data.delta = delta;
        handler->OnDrag(data);
    }
}

void EventSystem::EndDrag(Vector2 screenPoint) {
    UiCall::Tell({UiCall::Kind::EndDrag, screenPoint, {}});
    PointerState& s = State();
    Ref<GameObject> dragged = s.dragObject;
    // Cleared before the handler runs, so a nested EndDrag finds nothing to end and OnEndDrag sees
    // dragging as false.
    s.dragObject = nullptr;
    if (auto* handler = HandlerOn<IDragHandler>(dragged.get())) {
        PointerEventData data = EventAt(screenPoint);
        handler->OnEndDrag(data);
    }
}

void EventSystem::Scroll(Vector2 screenPoint, Vector2 scrollDelta) {
    UiCall::Tell({UiCall::Kind::Scroll, screenPoint, scrollDelta});
    auto [go, handler] = FindHandler<IScrollHandler>(RaycastTopmost(screenPoint));
    if (!handler) return;
    PointerEventData data = EventAt(screenPoint);
    data.scrollDelta = scrollDelta;
    handler->OnScroll(data);
}

void EventSystem::Reset() {
    // The state is dropped silently: no OnPointerUp, OnPointerExit or OnEndDrag is sent.
    State() = PointerState{};
    currentSelectedGameObject = nullptr;
}
