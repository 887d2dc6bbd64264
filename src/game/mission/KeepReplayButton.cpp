/*
 * Offers to keep the last replay through the keep callback, showing the result in the button's
 * caption.
 */
#include "game/mission/KeepReplayButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBuilder.hpp"

void KeepReplayButton::OnEnable() {
    if (!button) return;
    // Decided on each enable, so keep must be set before the button's component is enabled.
    button->gameObject->SetActive(static_cast<bool>(keep));
    button->onClick.AddListener(this, &KeepReplayButton::Clicked);
}

void KeepReplayButton::OnDisable() {
    if (button) button->onClick.RemoveListener(this, &KeepReplayButton::Clicked);
}

void KeepReplayButton::Clicked() {
    if (!keep || !button->interactable) return;
    const bool kept = keep();
    if (Text* caption = UiBuilder::CaptionOf(button.get()))
        caption->text = kept ? "REPLAY KEPT" : "NOT KEPT";
    // Success locks the button; after a failure it stays pressable for another try.
    button->interactable = !kept;
}
