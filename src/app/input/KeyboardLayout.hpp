#pragma once
// A keyboard layout for scripts and tests, where there is no real keyboard to ask: which
// place (named as on a US layout, see InputMap) carries which label. The window asks SDL
// instead (KeyLabels).
#include <map>
#include <string>
#include <vector>

class KeyboardLayout {
  public:
    // "us", "azerty" (French) or "qwertz" (German); null for any other name.
    static const KeyboardLayout* Named(const std::string& name);
    static std::vector<std::string> Names();

    // Where the key labelled `label` sits, in any letter case: "Z" is at "W" on azerty. A name
    // the layout does not label is read as a US place ("Space", "Left Shift", "MouseLeft").
    // Empty for no key.
    std::string PlaceOf(const std::string& label) const;
    std::string LabelOf(const std::string& place) const;

    std::string name;
    // Labels by place, where they differ from the US layout.
    std::map<std::string, std::string> labels;
};
