#include "game/state/Utilities.hpp"

#include "engine/core/FloatChars.hpp"
#include "engine/platform/PlayerPrefs.hpp"

#include <array>
#include <cmath>

namespace {
// What one format name lays out: [minutes ':'] seconds [separator fraction].
struct ClockLayout {
    std::string_view name;
    int minuteDigits; // 0: no minutes
    int secondDigits;
    char separator;
    float fractionScale; // 0: no fraction; 10, 100 or 1000 for one, two or three decimals
    int fractionDigits;
};

// The seconds-only layouts put a colon before the decimals, as the game always showed them.
constexpr std::array<ClockLayout, 13> kLayouts{{
    {"0:00.0", 1, 2, '.', 10, 1},
    {"0:00.00", 1, 2, '.', 100, 2},
    {"0:00.000", 1, 2, '.', 1000, 3},
    {"#0:00.0", 1, 2, '.', 10, 1},
    {"#0:00.00", 1, 2, '.', 100, 2},
    {"#0:00.000", 1, 2, '.', 1000, 3},
    {"#0:00", 1, 2, 0, 0, 0},
    {"#00:00", 2, 2, 0, 0, 0},
    {"00.0", 0, 2, ':', 10, 1},
    {"00.00", 0, 2, ':', 100, 2},
    {"00.000", 0, 2, ':', 1000, 3},
    {"#0.0", 0, 1, ':', 10, 1},
    {"#00.000", 0, 2, ':', 1000, 3},
}};

// A whole float with at least minDigits digits; the sign goes before the leading zeros.
std::string WholeNumber(float value, int minDigits) {
    std::string digits = FloatChars::Fixed(std::fabs(value), 0);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    // A negative zero prints without a sign.
    return value < 0 ? "-" + digits : digits;
}
} // namespace

void Utilities::SetBool(const std::string& key, bool state) {
    PlayerPrefs::SetInt(key, state ? 1 : 0);
}

bool Utilities::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string Utilities::FloatToTime(float toConvert, std::optional<std::string_view> format) {
    if (!format) return "error";
    const ClockLayout* layout = nullptr;
    for (const ClockLayout& candidate : kLayouts)
        if (candidate.name == *format) layout = &candidate;
    // A clock of infinity or NaN has no digits to show.
    if (!layout || !std::isfinite(toConvert)) return "error";

    std::string text;
    if (layout->minuteDigits > 0)
        text = WholeNumber(std::floor(toConvert / 60.0f), layout->minuteDigits) + ":";
    text += WholeNumber(std::fmod(std::floor(toConvert), 60.0f), layout->secondDigits);
    if (layout->fractionScale > 0) {
        float scale = layout->fractionScale;
        float scaled = toConvert * scale;
        // Floats that large are whole numbers: no decimals left to show.
        float fraction = std::isfinite(scaled) ? std::floor(std::fmod(scaled, scale)) : 0.0f;
        text += layout->separator;
        text += WholeNumber(fraction, layout->fractionDigits);
    }
    return text;
}
