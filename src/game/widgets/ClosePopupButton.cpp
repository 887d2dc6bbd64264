/*
 * Hides the popup on a click, listening only while enabled; an unset button or popup is skipped.
 */
#include "game/widgets/ClosePopupButton.hpp"

void ClosePopupButton::OnEnable() {
    if (button) button->onClick.AddListener(this, &ClosePopupButton::Close);
}

void ClosePopupButton::OnDisable() {
    if (button) button->onClick.RemoveListener(this, &ClosePopupButton::Close);
}

void ClosePopupButton::Close() {
    if (popup) popup->SetActive(false);
}
