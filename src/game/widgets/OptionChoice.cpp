/*
 * Captions the button with the stored choice's name and steps on by remainder: with 3 choices,
 * index 2 gives 0.
 */
#include "game/widgets/OptionChoice.hpp"

#include <cctype>

void OptionChoice::Refresh() {
    if (!key || !label) return;
    std::string caption(key->GetName());
    if (!caption.empty())
        caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    label->text = caption;
}

void OptionChoice::StoreNext() {
    if (key) key->Set((key->Get() + 1) % key->choices.size());
}
