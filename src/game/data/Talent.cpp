/*
 * Puts a number in place of the format's first "{}": 10 in "+{}%" reads "+10%".
 */
#include "game/data/Talent.hpp"

std::string Talent::ValueText(std::int32_t value) const {
    const std::string number = std::to_string(value);
    const auto at = valueFormat.find("{}");
    if (at == std::string::npos) return number;
    return valueFormat.substr(0, at) + number + valueFormat.substr(at + 2);
}
