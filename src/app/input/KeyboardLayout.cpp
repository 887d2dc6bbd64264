/*
 * Holds the layout tables and searches them both ways. A label is sought among a layout's
 * differences, then read as a US place; a place with no entry is its own label.
 */
#include "app/input/KeyboardLayout.hpp"

#include "engine/platform/InputMap.hpp"

#include <SDL.h>

#include <strings.h>

namespace {
// Built once and kept until exit, so the pointers Named gives out stay good.
const std::vector<KeyboardLayout>& Layouts() {
    static const std::vector<KeyboardLayout> layouts = {
        {"us", {}},
        {"azerty",
         {{"Q", "A"},
          {"A", "Q"},
          {"W", "Z"},
          {"Z", "W"},
          {";", "M"},
          {"M", ","},
          {",", ";"},
          {".", ":"},
          {"/", "!"},
          {"1", "&"},
          {"2", "É"},
          {"3", "\""},
          {"4", "'"},
          {"5", "("},
          {"6", "-"},
          {"7", "È"},
          {"8", "_"},
          {"9", "Ç"},
          {"0", "À"}}},
        {"qwertz", {{"Y", "Z"}, {"Z", "Y"}, {"-", "ß"}, {";", "Ö"}, {"'", "Ä"}, {"[", "Ü"}}},
    };
    return layouts;
}

// SDL's own spelling of a US place, or empty.
std::string UsPlace(const std::string& name) {
    for (const MousePlace& mouse : MousePlaces)
        if (strcasecmp(name.c_str(), mouse.place) == 0) return mouse.place;
    SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::string() : std::string(SDL_GetScancodeName(code));
}
} // namespace

const KeyboardLayout* KeyboardLayout::Named(const std::string& name) {
    for (const KeyboardLayout& layout : Layouts())
        if (layout.name == name) return &layout;
    return nullptr;
}

std::vector<std::string> KeyboardLayout::Names() {
    std::vector<std::string> names;
    for (const KeyboardLayout& layout : Layouts())
        names.push_back(layout.name);
    return names;
}

std::string KeyboardLayout::PlaceOf(const std::string& label) const {
    // The layout's labels must come before the US reading: on azerty "A" is found at "Q", while
    // the fallback would answer "A".
    for (const auto& [place, shown] : labels)
        if (strcasecmp(shown.c_str(), label.c_str()) == 0) return place;
    return UsPlace(label);
}

std::string KeyboardLayout::LabelOf(const std::string& place) const {
    // The match is exact, letter case included: on azerty "W" gives "Z", but "w" comes back
    // unchanged.
    auto it = labels.find(place);
    return it == labels.end() ? place : it->second;
}
