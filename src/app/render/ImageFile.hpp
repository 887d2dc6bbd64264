#pragma once
// Writes PNG files whole or not at all (stb_image_write for the encoding, kept private to this
// file's implementation), whatever made the pixels.
#include <cstdint>
#include <string>

struct RgbaPicture {
    int width = 0, height = 0;
    const std::uint8_t* rgba = nullptr;
    int stride = 0; // bytes from one row to the next
};

// Replaces `path`; a path that is a device or a folder is refused. Gives the failure, or empty.
std::string SavePng(const std::string& path, const RgbaPicture& picture);
// Into `folder` under a name no earlier picture has: `prefix`, the UTC time to the millisecond
// and ".png" ("-2", "-3" ... added when that is taken), readable by the player alone. Sets
// `path` to where it went. Gives the failure, or empty.
std::string SaveNewPng(const std::string& folder, const std::string& prefix,
                       const RgbaPicture& picture, std::string& path);
