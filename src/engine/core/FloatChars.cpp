#include "engine/core/FloatChars.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// A finite, non-zero float's shortest round trip as digits d1 d2 ... dn times 10^(exponent-n+1).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

bool ReadsBackAs(std::uint64_t digits, int count, int exponent, float value) {
    std::string text = std::to_string(digits) + "e" + std::to_string(exponent - count + 1);
    return std::strtof(text.c_str(), nullptr) == value;
}

Decimal ShortestDecimal(float magnitude) {
    for (int count = 1; count <= 9; ++count) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(magnitude));
        std::string mantissa;
        const char* p = text;
        for (; *p != 'e'; ++p)
            if (*p != '.') mantissa += *p;
        const int exponent = std::atoi(p + 1);
        const std::uint64_t nearest = std::stoull(mantissa);
        // Next to a power of two the float's neighbours are not evenly spaced, so the digits
        // one step away may read back where the nearest ones do not.
        std::uint64_t limit = 1;
        for (int i = 0; i < count; ++i)
            limit *= 10;
        const std::uint64_t candidates[] = {nearest, nearest - 1, nearest + 1};
        std::optional<std::uint64_t> best;
        double bestDistance = 0;
        for (std::uint64_t digits : candidates) {
            if (digits < limit / 10 || digits >= limit) continue;
            if (!ReadsBackAs(digits, count, exponent, magnitude)) continue;
            const std::string candidate =
                std::to_string(digits) + "e" + std::to_string(exponent - count + 1);
            double distance = std::fabs(std::strtod(candidate.c_str(), nullptr) - magnitude);
            if (!best || distance < bestDistance) {
                best = digits;
                bestDistance = distance;
            }
        }
        if (best) return {std::to_string(*best), exponent};
    }
    return {}; // unreachable: nine digits always read back
}

std::string FixedText(const Decimal& d, float magnitude) {
    const int count = static_cast<int>(d.digits.size());
    // A whole number's text is as long with any digits, so the nearest, the exact value, wins.
    if (d.exponent >= count - 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
        return text;
    }
    if (d.exponent >= 0)
        return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string ScientificText(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    return text + (d.exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

// Zero, infinities and NaN as the standard library writes them; nothing for other numbers.
std::optional<std::string> SpecialText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return std::nullopt;
}

std::string Sign(float value) {
    return std::signbit(value) ? "-" : "";
}

#if defined(__cpp_lib_to_chars)
std::string StandardText(float value, std::optional<std::chars_format> format,
                         std::optional<int> decimals = std::nullopt) {
    char buffer[128];
    std::to_chars_result result =
        decimals ? std::to_chars(buffer, buffer + sizeof buffer, value, *format, *decimals)
        : format ? std::to_chars(buffer, buffer + sizeof buffer, value, *format)
                 : std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}
#endif
} // namespace

namespace FloatChars::Portable {
std::string Shortest(float value) {
    if (auto special = SpecialText(value)) return *special;
    const float magnitude = std::fabs(value);
    const Decimal d = ShortestDecimal(magnitude);
    const std::string fixed = FixedText(d, magnitude), scientific = ScientificText(d);
    return Sign(value) + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string ShortestFixed(float value) {
    if (auto special = SpecialText(value)) return *special;
    const float magnitude = std::fabs(value);
    return Sign(value) + FixedText(ShortestDecimal(magnitude), magnitude);
}

std::string Fixed(float value, int decimals) {
    if (std::isnan(value) || std::isinf(value)) return *SpecialText(value);
    // A float widens to a double exactly, and printf rounds the exact value as to_chars does.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

std::optional<float> Parse(std::string_view text) {
    std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // strtof takes more than from_chars does: leading space, a plus sign, hexadecimal.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-' ||
        std::isspace(static_cast<unsigned char>(digits.front())) || digits.starts_with("0x") ||
        digits.starts_with("0X"))
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // strtof flags a subnormal result too, which from_chars gives as it is.
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
    return value;
}
} // namespace FloatChars::Portable

namespace FloatChars {
#if defined(__cpp_lib_to_chars)
std::string Shortest(float value) {
    return StandardText(value, std::nullopt);
}

std::string ShortestFixed(float value) {
    return StandardText(value, std::chars_format::fixed);
}

std::string Fixed(float value, int decimals) {
    return StandardText(value, std::chars_format::fixed, decimals);
}

std::optional<float> Parse(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
#else
std::string Shortest(float value) {
    return Portable::Shortest(value);
}

std::string ShortestFixed(float value) {
    return Portable::ShortestFixed(value);
}

std::string Fixed(float value, int decimals) {
    return Portable::Fixed(value, decimals);
}

std::optional<float> Parse(std::string_view text) {
    return Portable::Parse(text);
}
#endif
} // namespace FloatChars
