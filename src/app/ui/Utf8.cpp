/*
 * Decodes UTF-8 one code point at a time, with the caller's index as the only state.
 */
#include "app/ui/Utf8.hpp"

char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xe  ? 2
                : (c >> 3) == 0x1e ? 3
                                   : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // The last byte of the sequence must lie inside the string.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xfffd;
    }
    // Keeps the lead byte's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    char32_t cp = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = cp << 6 | (next & 0x3f);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}
