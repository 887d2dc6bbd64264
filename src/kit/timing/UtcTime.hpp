#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Wall-clock instants as whole seconds since 1970-01-01 UTC, and their text form
// "2024-05-01T12:00:00Z".
class UtcTime {
  public:
    static std::int64_t Now();
    static std::string Format(std::int64_t secondsSinceEpoch);
    // nullopt for any text that is not exactly of the form above.
    static std::optional<std::int64_t> Parse(const std::string& text);
};
