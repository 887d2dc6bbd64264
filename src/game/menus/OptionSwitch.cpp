/*
 * Shows a stored on/off setting and flips it on a tap.
 */
#include "game/menus/OptionSwitch.hpp"

void OptionSwitch::Refresh() {
    if (key && label) label->text = key->Get() ? "On" : "Off";
}

void OptionSwitch::Clicked() {
    if (!key) return;
    key->Set(!key->Get());
    Changed();
}

void OptionSwitch::Listen(bool on) {
    if (!button) return;
    // Removing first keeps one listener; two would flip the setting twice per tap.
    button->onClick.RemoveListener(this, &OptionSwitch::Clicked);
    if (on) button->onClick.AddListener(this, &OptionSwitch::Clicked);
}
