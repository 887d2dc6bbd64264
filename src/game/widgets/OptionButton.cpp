/*
 * Each tap stores the next value before announcing it, so the refreshed rows read the new one.
 */
#include "game/widgets/OptionButton.hpp"

void OptionButton::Clicked() {
    StoreNext();
    Changed();
}

void OptionButton::Listen(bool on) {
    if (!button) return;
    // Removed first, so repeated calls attach one listener.
    button->onClick.RemoveListener(this, &OptionButton::Clicked);
    if (on) button->onClick.AddListener(this, &OptionButton::Clicked);
}
