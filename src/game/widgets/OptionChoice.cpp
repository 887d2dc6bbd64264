#include "game/widgets/OptionChoice.hpp"

#include <cctype>

void OptionChoice::Refresh() {
    if (!key || !label) return;
    std::string name(key->GetName());
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    label->text = name;
}

void OptionChoice::StoreNext() {
    if (key) key->Set((key->Get() + 1) % key->choices.size());
}
