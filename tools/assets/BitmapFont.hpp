#pragma once
// A tiny 5 x 7 pixel font for lettering on generated pictures.
#include <array>

namespace BitmapFont {
constexpr int Columns = 5, Rows = 7;
// The glyph's rows, top first, '#' for a lit square; null for a character it lacks.
const std::array<const char*, Rows>* Glyph(char c);
} // namespace BitmapFont
