#include "game/screens/SharedPanels/NotEnoughCoinsPopup.hpp"

#include "game/screens/SharedPanels/InfoPanelWidget.hpp"

void NotEnoughCoinsPopup::Show() {
    if (!InfoPanelWidget::Instance) return;
    InfoPanelWidget::Instance->Show(
        Message, "OK",
        [] {
            if (InfoPanelWidget::Instance) InfoPanelWidget::Instance->Hide();
        },
        "", nullptr);
}
