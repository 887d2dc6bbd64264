/*
 * Converts between whole seconds since the epoch and a fixed 20-character UTC text. Parse reads
 * the fields first, then checks their ranges and the calendar date before doing any arithmetic.
 */
#include "kit/timing/UtcTime.hpp"

#include "engine/platform/UtcTime.hpp"

#include <chrono>
#include <cstdio>

using namespace std::chrono;

std::int64_t UtcTime::Now() {
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string UtcTime::Format(std::int64_t secondsSinceEpoch) {
    return FormatUtcTime(system_clock::time_point{seconds{secondsSinceEpoch}},
                         "%Y-%m-%dT%H:%M:%SZ");
}

std::optional<std::int64_t> UtcTime::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s,
                    &consumed) != 6 ||
        consumed != 20)
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // For example, 1970-01-02T00:00:01Z gives 86400 + 1 = 86401.
    const auto instant = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return instant.time_since_epoch().count();
}
