/*
 * Reads an integer preference that may have been stored as a float or a text. An integer entry is
 * returned as it is, and an absent key gives the default without being written. Otherwise ReadsAs
 * looks for a whole number, which is written back as an integer; failing that, the entry is copied
 * under a new key and the original deleted.
 */
#include "game/state/StoredNumber.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/timing/UtcTime.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <variant>

namespace {
constexpr double lowest = std::numeric_limits<std::int32_t>::min();
constexpr double highest = std::numeric_limits<std::int32_t>::max();

std::optional<std::int32_t> Whole(double number) {
    // The range is checked before the cast, which is undefined for a number that does not fit. 3.0
    // gives 3, while 3.5 gives nothing.
    if (!std::isfinite(number) || number != std::trunc(number) || number < lowest ||
        number > highest)
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// The whole number a stored text or float stands for, if it stands for one.
std::optional<std::int32_t> ReadsAs(const PrefValue& value) {
    // ReadStoredInt has already returned integer entries; the std::get below would throw on one.
    if (const float* f = std::get_if<float>(&value)) return Whole(*f);
    const std::string& text = std::get<std::string>(value);
    const char* end = text.data() + text.size();
    // 64 bits let "3000000000" parse and then be refused for its range. "12.0" and "1e3" stop
    // short of the end here and go on to strtod, giving 12 and 1000.
    std::int64_t whole = 0;
    if (auto [at, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && at == end)
        return whole < lowest || whole > highest ? std::nullopt
                                                 : std::optional(static_cast<std::int32_t>(whole));
    // strtod, as the browser's C++ library has no floating-point from_chars; what from_chars
    // would refuse (leading space, a sign of plus, hexadecimal) is refused here too.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos)
        return std::nullopt;
    // strtod sets errno on a number out of range but does not clear it, so an older error would
    // make a good text look unreadable.
    errno = 0;
    char* stop = nullptr;
    const double number = std::strtod(text.c_str(), &stop);
    if (errno != 0 || stop != end) return std::nullopt;
    return Whole(number);
}

std::string Describe(const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
    std::string text = std::get<std::string>(value);
    // Shortened for the log only; the entry set aside is stored whole.
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return "text \"" + text + "\"";
}

void Store(const std::string& key, const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value))
        PlayerPrefs::SetFloat(key, *f);
    else
        PlayerPrefs::SetString(key, std::get<std::string>(value));
}
} // namespace

std::int32_t ReadStoredInt(const std::string& key, std::int32_t defaultValue) {
    const auto& entries = PlayerPrefs::Entries();
    const auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    if (const auto* whole = std::get_if<std::int32_t>(&it->second)) return *whole;
    const PrefValue found = it->second; // the writes below change the entries
    if (const auto number = ReadsAs(found)) {
        Debug::Log(key + ": the stored " + Describe(found) + " is taken as " +
                   std::to_string(*number));
        PlayerPrefs::SetInt(key, *number);
        return *number;
    }
    // Where the time text repeats, the loop tries the endings ".2", ".3" and so on, so an entry
    // set aside earlier is not overwritten.
    std::string aside = key + ".unreadable-" + UtcTime::Format(UtcTime::Now());
    for (int n = 2; PlayerPrefs::HasKey(aside); ++n)
        aside = key + ".unreadable-" + UtcTime::Format(UtcTime::Now()) + "." + std::to_string(n);
    // The copy is stored before the key is deleted, so the value stays under at least one of the
    // two keys.
    Store(aside, found);
    PlayerPrefs::DeleteKey(key);
    Debug::LogError(key + ": the stored " + Describe(found) +
                    " is not a whole number; it is kept as '" + aside + "' and " + key +
                    " reads as " + std::to_string(defaultValue));
    return defaultValue;
}
