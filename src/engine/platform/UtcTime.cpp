/*
 * Formats clock times as UTC text and moves file times onto the system clock.
 */
#include "engine/platform/UtcTime.hpp"

#include <ctime>

std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // strftime returns 0 when the result and its terminator exceed 64 bytes, which gives an empty
    // string here.
    std::size_t length = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, length);
}

std::chrono::system_clock::time_point SystemTimeOf(std::filesystem::file_time_type when) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    using std::chrono::system_clock;
    // Two separate clock reads make this conversion approximate.
    return system_clock::now() + std::chrono::duration_cast<system_clock::duration>(
                                     when - std::filesystem::file_time_type::clock::now());
#else
    return std::chrono::file_clock::to_sys(when);
#endif
}
