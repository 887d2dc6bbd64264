/*
 * Numbers and preference entries become text here, with float preferences going through
 * FormatNumber so that both print alike.
 */
#include "app/headless/ScriptFormat.hpp"

#include <charconv>

std::string FormatNumber(float value) {
    char buffer[32];
    // `to_chars` ignores the locale, so the decimal separator is a point everywhere.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string FormatPref(const std::string& key, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return key + "\tint\t" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return key + "\tfloat\t" + FormatNumber(*f);
    return key + "\tstring\t" + std::get<std::string>(value);
}
