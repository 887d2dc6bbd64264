/*
 * Loads the two saved binding tables over the given defaults, then subscribes Save to later
 * changes. Each slot has its own preference key and is loaded separately, so one bad table does
 * not keep the other from being applied.
 */
#include "game/state/ControlBindings.hpp"

#include "engine/platform/Debug.hpp"
#include "game/state/Prefs.hpp"

#include <nlohmann/json.hpp>

namespace {
const PrefKey<std::string>& KeyFor(BindingSlot slot) {
    return slot == BindingSlot::Key ? Prefs::KeyBindings : Prefs::PadBindings;
}
} // namespace

void ControlBindings::Install(std::vector<InputAction> defaults) {
    // The old handler goes first, so a repeated Install does not save twice per change, and
    // setting defaults and loading do not write to the store through it.
    InputMap::OnChanged.Remove(saving);
    InputMap::SetDefaults(std::move(defaults));
    damaged_ = false;
    // A table that cannot be read is not applied at all: its slot keeps the defaults.
    for (BindingSlot slot : {BindingSlot::Key, BindingSlot::PadButton})
        if (!Load(slot)) {
            damaged_ = true;
            Debug::LogError("Controls: the saved " + std::string(KeyFor(slot).name) +
                            " cannot be read; using the default controls");
        }
    saving = InputMap::OnChanged.Add([] { Save(); });
}

bool ControlBindings::Load(BindingSlot slot) {
    const std::string text = KeyFor(slot).Get();
    if (text.empty()) return true;
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    // Malformed JSON parses to a discarded value, which is not an object either, so this test
    // covers both cases.
    if (!table.is_object()) return false;
    std::map<std::string, std::string> places;
    for (const auto& [action, place] : table.items()) {
        if (!place.is_string()) return false;
        places[action] = place.get<std::string>();
    }
    return InputMap::Apply(slot, places);
}

void ControlBindings::Save() {
    // A change in one slot writes both tables, which also replaces one that could not be read.
    for (BindingSlot slot : {BindingSlot::Key, BindingSlot::PadButton})
        KeyFor(slot).Set(nlohmann::json(InputMap::Places(slot)).dump());
}
