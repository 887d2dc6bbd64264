/*
 * Turns floats and stored preferences into text, taking a preference's type word from the
 * alternative its variant holds.
 */
#include "app/headless/ScriptFormat.hpp"

#include "engine/core/FloatChars.hpp"

std::string FormatNumber(float value) {
    return FloatChars::Shortest(value);
}

std::string FormatPref(const std::string& key, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return key + "\tint\t" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return key + "\tfloat\t" + FormatNumber(*f);
    return key + "\tstring\t" + std::get<std::string>(value);
}
