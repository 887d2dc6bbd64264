/*
 * Records hover and press from pointer events and derives the selection state and tint from them.
 * The handlers only set flags; the state is worked out at each query, so a change to interactable
 * shows at once.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

// The hover and press flags are not copied, so a copy starts with neither.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), interactable(other.interactable), targetGraphic(other.targetGraphic),
      colors(other.colors) {}

void Selectable::Awake() {
    // A graphic that was already assigned is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Without the reset, a widget disabled while held could still read as pressed when enabled
    // again.
    hovered = false;
    pressed = false;
}

SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    switch (currentSelectionState()) {
    case SelectionState::Disabled:
        return colors.disabledColor;
    case SelectionState::Pressed:
        return colors.pressedColor;
    case SelectionState::Highlighted:
        return colors.highlightedColor;
    case SelectionState::Normal:
        break;
    }
    return colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
}
