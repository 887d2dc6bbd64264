/*
 * Formats a time point as UTC text; a result longer than 63 characters comes back as an empty
 * string.
 */
#include "engine/platform/UtcTime.hpp"

#include <ctime>

std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, length);
}
