#pragma once
// Deflate in zlib's format, through stb: its writer packs, the engine's picture reader (which
// unpacks PNGs with it) unpacks. No zlib of its own, so the browser build needs nothing more.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

std::string Deflate(std::string_view bytes);
// Exactly `size` bytes, or nothing when `packed` is not deflated data of that size.
std::optional<std::string> Inflate(std::string_view packed, std::size_t size);
