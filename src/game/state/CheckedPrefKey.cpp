/*
 * Reads options from the preference store and checks them against the bounds held in each key. The
 * three Get methods take the same path: Stored finds the raw entry, a missing one gives the
 * default silently, and one of the wrong type or outside the bounds is logged and gives the
 * default too. Get never rewrites a bad entry, so it is reported again at each read until a Set
 * replaces it.
 */
#include "game/state/CheckedPrefKey.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/state/Prefs.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace {
std::string Describe(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole);
    return std::to_string(std::get<float>(value));
}

// The stored entry of a key, if there is one.
const PrefValue* Stored(std::string_view name) {
    const auto& entries = PlayerPrefs::Entries();
    const auto it = entries.find(std::string(name));
    return it == entries.end() ? nullptr : &it->second;
}

void ReportUnusable(std::string_view name, const PrefValue& value, std::string_view used) {
    Debug::Log("Option " + std::string(name) + ": the stored " + Describe(value) +
               " is not usable; using " + std::string(used));
}

std::string Shown(float value) {
    std::string text = std::to_string(value);
    // to_string gives six decimals: "0.500000" is cut to "0.5", and "10.000000" to "10." and then
    // "10". The point stops the trimming, so zeros before it are kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}
} // namespace

float RangedPrefKey::Get() const {
    const PrefValue* value = Stored(name);
    if (!value) return defaultValue;
    // A number stored as an integer is of another type and counts as unusable, even when it lies
    // within the range.
    const float* number = std::get_if<float>(value);
    if (number && std::isfinite(*number) && *number >= minValue && *number <= maxValue)
        return *number;
    ReportUnusable(name, *value, Shown(defaultValue));
    return defaultValue;
}

void RangedPrefKey::Set(float value) const {
    // clamp would hand NaN back unchanged, as its comparisons are all false, so NaN is replaced
    // first; an infinity ends up at the nearer bound.
    PlayerPrefs::SetFloat(std::string(name),
                          std::isnan(value) ? defaultValue : std::clamp(value, minValue, maxValue));
}

bool SwitchPrefKey::Get() const {
    const PrefValue* value = Stored(name);
    if (!value) return defaultValue;
    if (const auto* text = std::get_if<std::string>(value)) {
        if (*text == Prefs::On) return true;
        if (*text == Prefs::Off) return false;
    }
    ReportUnusable(name, *value, defaultValue ? Prefs::On : Prefs::Off);
    return defaultValue;
}

void SwitchPrefKey::Set(bool on) const {
    PlayerPrefs::SetString(std::string(name), std::string(on ? Prefs::On : Prefs::Off));
}

std::size_t ChoicePrefKey::Get() const {
    const PrefValue* value = Stored(name);
    if (!value) return defaultIndex;
    if (const auto* text = std::get_if<std::string>(value)) {
        const auto it = std::find(choices.begin(), choices.end(), *text);
        // The position found is the index, so reordering choices does not change what a stored
        // name means.
        if (it != choices.end()) return static_cast<std::size_t>(it - choices.begin());
    }
    ReportUnusable(name, *value, choices[defaultIndex]);
    return defaultIndex;
}

void ChoicePrefKey::Set(std::size_t index) const {
    // defaultIndex itself is not checked, so it must lie within choices.
    PlayerPrefs::SetString(std::string(name),
                           std::string(choices[index < choices.size() ? index : defaultIndex]));
}
