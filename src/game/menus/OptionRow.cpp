/*
 * Listens for input only while enabled, and redraws the row before announcing a change.
 */
#include "game/menus/OptionRow.hpp"

void OptionRow::OnEnable() {
    Listen(true);
    Refresh();
}

void OptionRow::OnDisable() {
    Listen(false);
}

void OptionRow::Changed() {
    Refresh();
    OnOptionsChanged.Invoke();
}
