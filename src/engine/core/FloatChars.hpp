#pragma once
// Floats to and from text as std::to_chars and std::from_chars give them. The browser's C++
// library (libc++ 13) has those for whole numbers only; there the portable forms stand in.
#include <optional>
#include <string>
#include <string_view>

namespace FloatChars {
// The shortest text that reads back to the same float, fixed or scientific, whichever is
// shorter: "0.1", "1e+20".
std::string Shortest(float value);
// The shortest text that reads back to the same float, in fixed notation: "100000000000000000000".
std::string ShortestFixed(float value);
// Rounded to `decimals` places in fixed notation: "3.14".
std::string Fixed(float value, int decimals);
// All of `text` as a float ("-1.5", "2e3", "inf"); nothing for anything else, a leading '+' or
// space included, or for a number out of a float's range.
std::optional<float> Parse(std::string_view text);

// The same, built on printf and strtof only; tested against the standard library's forms.
namespace Portable {
std::string Shortest(float value);
std::string ShortestFixed(float value);
std::string Fixed(float value, int decimals);
std::optional<float> Parse(std::string_view text);
} // namespace Portable
} // namespace FloatChars
