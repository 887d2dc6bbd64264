#pragma once
#include <chrono>
#include <string>

// `when` in UTC, laid out by an strftime format.
std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format);
