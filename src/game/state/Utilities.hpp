#pragma once
#include <optional>
#include <string>
#include <string_view>

class Utilities {
  public:
    // Bools are stored as the integer 1 or 0; any other integer reads as false.
    static void SetBool(const std::string& key, bool state);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Seconds as a clock text by a format name such as "#00:00" or "0:00.00"; "error" for a
    // missing or unknown name. Every part is truncated, never rounded.
    static std::string FloatToTime(float toConvert, std::optional<std::string_view> format);
};
