#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/WidgetEvent.hpp"

class Button : public Selectable, public IPointerClickHandler {
  public:
    WidgetEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a tap does, from code: raises onClick when the button is interactable.
    void Press();
};
