/*
 * Writes a switch preference as "On" or "Off" and stores its opposite on request; without a key
 * neither does anything.
 */
#include "game/widgets/OptionSwitch.hpp"

void OptionSwitch::Refresh() {
    if (key && label) label->text = key->Get() ? "On" : "Off";
}

void OptionSwitch::StoreNext() {
    if (key) key->Set(!key->Get());
}
