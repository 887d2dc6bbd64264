#include "app/system/Deflate.hpp"

#include "app/system/StbWriter.hpp"

#include <climits>
#include <cstdlib>

// Declarations only: the engine builds stb_image's code once.
#include <stb_image.h>

namespace {
// How many earlier places stb's packer weighs for each match (its PNGs' own choice): more
// packs replays no smaller.
constexpr int Quality = 8;
} // namespace

std::string Deflate(std::string_view bytes) {
    if (bytes.size() > INT_MAX) return {};
    int size = 0;
    // stb's packer takes its input as writable, though it only reads it.
    std::string input(bytes);
    unsigned char* packed = stbi_zlib_compress(reinterpret_cast<unsigned char*>(input.data()),
                                               static_cast<int>(input.size()), &size, Quality);
    if (!packed) return {};
    std::string out(reinterpret_cast<const char*>(packed), static_cast<std::size_t>(size));
    std::free(packed);
    return out;
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t size) {
    if (packed.size() > INT_MAX || size > INT_MAX) return std::nullopt;
    std::string out(size, '\0');
    // Into a buffer of the size it should have: data that would unpack to more fails.
    const int unpacked = stbi_zlib_decode_buffer(out.data(), static_cast<int>(size), packed.data(),
                                                 static_cast<int>(packed.size()));
    if (unpacked < 0 || static_cast<std::size_t>(unpacked) != size) return std::nullopt;
    return out;
}
