#pragma once
#include <chrono>
#include <filesystem>
#include <string>

// `when` in UTC, laid out by an strftime format.
std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format);
// A file's time on the system clock. The browser's C++ library (libc++ 13) has no
// file_clock::to_sys; there both clocks are read now and the difference carried over.
std::chrono::system_clock::time_point SystemTimeOf(std::filesystem::file_time_type when);
