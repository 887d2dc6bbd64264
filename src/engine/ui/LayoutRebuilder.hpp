#pragma once
#include "engine/core/Object.hpp"

class Component;

// Something that sizes an element from its content or places its children.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    // Deepest elements first: an element's own size from its content.
    virtual void FitSize() {}
    // Outermost elements first: where the element's children go.
    virtual void ArrangeChildren() {}
};

// Runs the live layout controllers: at the end of every frame, before each pointer event,
// and whenever Canvas::ForceUpdateCanvases asks.
class LayoutRebuilder {
  public:
    static void Register(Component* controller);
    static void Unregister(Component* controller);
    static void RebuildAll();
};
