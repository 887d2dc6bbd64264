#pragma once
#include "engine/core/Math.hpp"

class GameObject;

// A pointer event, in screen pixels (origin bottom left).
struct PointerEventData {
    Vector2 position;
    Vector2 delta;         // movement since the previous drag notification
    Vector2 pressPosition; // where the pointer went down
    Vector2 scrollDelta;   // wheel notches; y > 0 scrolls up
    GameObject* pointerPress = nullptr;
    bool dragging = false;
};

// Interfaces a component implements to hear about the pointer. Events go to the topmost
// element under the pointer, then up its parents to the first that handles them.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*eventData*/) {}
    virtual void OnDrag(PointerEventData& eventData) = 0;
    virtual void OnEndDrag(PointerEventData& /*eventData*/) {}
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
