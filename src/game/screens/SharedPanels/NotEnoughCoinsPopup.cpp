/*
 * Fills the shared message popup with one closing button; the null action hides the other.
 */
#include "game/screens/SharedPanels/NotEnoughCoinsPopup.hpp"

#include "engine/core/IfPresent.hpp"
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"

void NotEnoughCoinsPopup::Show() {
    IfPresent(
        &InfoPanelWidget::Show, Message, "OK", [] { IfPresent(&InfoPanelWidget::Hide); }, "",
        nullptr);
}
