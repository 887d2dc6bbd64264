#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventData.hpp"

#include <optional>

class GameObject;
class Component;

// Routes the pointer to widgets. The window, the script runner and the tests all go through
// here, so a tap means the same everywhere. Points are screen pixels, origin bottom left.
class EventSystem {
  public:
    // The selectable last pressed; a press on anything else clears it.
    static inline Ref<GameObject> currentSelectedGameObject;

    // A full tap: down and up at one point. Returns the object whose click handler ran.
    static GameObject* Click(Vector2 screenPoint);
    // Taps the centre of an object's rect. True when the tap reached that object's own click
    // handler (false when something covers it or it does not react).
    static bool ClickOn(const GameObject* target);
    // The centre of an object's rect, in screen pixels.
    static std::optional<Vector2> ScreenCenterOf(const GameObject* target);

    static void PointerDown(Vector2 screenPoint);
    static void PointerUp(Vector2 screenPoint);
    // Hover feedback while no button is held.
    static void PointerMove(Vector2 screenPoint);
    // The pointer moved by delta to point while held (or in one go from a script). The first
    // call of a gesture finds the drag handler under where the gesture began.
    static void Drag(Vector2 screenPoint, Vector2 delta);
    static void EndDrag(Vector2 screenPoint);
    static void Scroll(Vector2 screenPoint, Vector2 scrollDelta);

    // The topmost element under a point that takes the pointer, or null.
    static GameObject* RaycastTopmost(Vector2 screenPoint);
    // Forgets presses, hover and drags in progress.
    static void Reset();
};
