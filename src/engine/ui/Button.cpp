/*
 * Raises onClick for taps and code alike, unless not interactable.
 */
#include "engine/ui/Button.hpp"

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}
