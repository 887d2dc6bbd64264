#include "engine/ui/ScrollHint.hpp"

void ScrollHint::LateUpdate() {
    if (!scroll || !hint || !scroll->content) return;
    // Half a unit of slack: the list's end lies exactly on the view's edge once scrolled home.
    const bool more =
        scroll->content->GetScreenRect().xMax() > scroll->ViewScreenRect().xMax() + 0.5f;
    if (hint->activeSelf() != more) hint->SetActive(more);
}
