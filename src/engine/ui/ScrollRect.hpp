#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

// Moves its content inside the viewport by dragging and by the wheel, and never past the
// content's edges: content smaller than the viewport stays at the top (left).
class ScrollRect : public Behaviour,
                   public IDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: the scroll view's own rect
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40; // canvas units per wheel notch

    void OnEnable() override;
    void OnDisable() override;

    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void ArrangeChildren() override;

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    // Moves the content the least that shows all of the item (one of its descendants).
    void ScrollIntoView(const RectTransform* item);
    // The viewport on screen.
    Rect ViewScreenRect() const;
    // The enabled scroll view that the object is in, if any.
    static ScrollRect* Around(const GameObject* go);

  private:
    // Moves the content by a screen-pixel offset, then keeps it within bounds.
    void MoveContent(Vector2 screenOffset);
    RectTransform* ViewRect() const;
};
