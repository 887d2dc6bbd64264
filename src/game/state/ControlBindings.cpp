#include "game/state/ControlBindings.hpp"

#include "engine/platform/Debug.hpp"
#include "game/state/Prefs.hpp"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

namespace {
// Key places the game gained after it first saved tables: a table written before knows none of
// them, and its "" for an action whose default is one of them was no choice of the player's.
constexpr std::int32_t KeyPlacesKnown = 1;
constexpr std::string_view PlacesSinceFirstTables[] = {"MouseWheelUp", "MouseWheelDown"};

// Such an action keeps its default instead. Each slot is loaded once over the defaults, so the
// current places are still the defaults here.
void GiveNewPlacesTheirDefaults(std::map<std::string, std::string>& places) {
    for (const InputAction& action : InputMap::Actions()) {
        auto stored = places.find(action.name);
        if (stored != places.end() && stored->second.empty() &&
            std::find(std::begin(PlacesSinceFirstTables), std::end(PlacesSinceFirstTables),
                      action.key) != std::end(PlacesSinceFirstTables))
            places.erase(stored);
    }
}

const PrefKey<std::string>& KeyFor(BindingSlot slot) {
    return slot == BindingSlot::Key ? Prefs::KeyBindings : Prefs::PadBindings;
}
} // namespace

void ControlBindings::Install(std::vector<InputAction> defaults) {
    InputMap::OnChanged.Remove(saving);
    InputMap::SetDefaults(std::move(defaults));
    damaged_ = false;
    for (BindingSlot slot : {BindingSlot::Key, BindingSlot::PadButton})
        Load(slot);
    saving = InputMap::OnChanged.Add([] { Save(); });
}

void ControlBindings::Load(BindingSlot slot) {
    const std::string name(KeyFor(slot).name);
    // A table that cannot be read is not applied at all: its slot keeps the defaults.
    auto unreadable = [&] {
        damaged_ = true;
        Debug::LogError("Controls: the saved " + name +
                        " cannot be read; using the default controls");
    };
    const auto stored = PlayerPrefs::Entries().find(name);
    if (stored == PlayerPrefs::Entries().end()) return;
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) return unreadable();
    if (text->empty()) return;
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (!table.is_object()) return unreadable();
    std::map<std::string, std::string> places;
    std::vector<std::string> unknown;
    for (const auto& [action, place] : table.items()) {
        if (!place.is_string()) return unreadable();
        const auto& where = place.get_ref<const std::string&>();
        // A place that is no key or button there is: that action keeps its default.
        if (InputMap::Known(slot, where))
            places[action] = where;
        else
            unknown.push_back(action);
    }
    if (!unknown.empty()) {
        damaged_ = true;
        Debug::LogError("Controls: the saved " + name + " give no known place to " +
                        NameKeys(unknown, PlayerPrefs::MostKeysNamedInTheLog) +
                        "; they keep their defaults");
    }
    if (slot == BindingSlot::Key && Prefs::KeyBindingsVersion.Get() < KeyPlacesKnown)
        GiveNewPlacesTheirDefaults(places);
    if (!InputMap::Apply(slot, places)) unreadable();
}

void ControlBindings::Save() {
    for (BindingSlot slot : {BindingSlot::Key, BindingSlot::PadButton})
        KeyFor(slot).Set(nlohmann::json(InputMap::Places(slot)).dump());
    Prefs::KeyBindingsVersion.Set(KeyPlacesKnown);
}
