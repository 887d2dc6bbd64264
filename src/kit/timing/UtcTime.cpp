#include "kit/timing/UtcTime.hpp"

#include <chrono>
#include <cstdio>

using namespace std::chrono;

std::int64_t UtcTime::Now() {
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string UtcTime::Format(std::int64_t secondsSinceEpoch) {
    const sys_seconds instant{seconds{secondsSinceEpoch}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss clock{instant - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::int64_t> UtcTime::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s,
                    &consumed) != 6 ||
        consumed != static_cast<int>(text.size()) || text.size() != 20)
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    const auto instant = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return instant.time_since_epoch().count();
}
