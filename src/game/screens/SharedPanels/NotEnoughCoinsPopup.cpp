#include "game/menus/NotEnoughCoinsPopup.hpp"

#include "game/menus/InfoPanelWidget.hpp"

void NotEnoughCoinsPopup::Show() {
    if (!InfoPanelWidget::Instance) return;
    InfoPanelWidget::Instance->Show(
        Message, "OK",
        [] {
            if (InfoPanelWidget::Instance) InfoPanelWidget::Instance->Hide();
        },
        "", nullptr);
}
