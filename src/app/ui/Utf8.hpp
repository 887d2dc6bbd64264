#pragma once
#include <string>

// The code point of UTF-8 text at i, moving i past it; a broken sequence gives U+FFFD and moves
// on one byte.
char32_t NextCodepoint(const std::string& s, std::size_t& i);
