#pragma once
// PNG files in and out (stb_image, kept private to this file's implementation).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom, 4 bytes a pixel
};

std::optional<PixelImage> LoadPng(const std::string& path);
// `stride` is the bytes from one row to the next. Gives the failure, or empty.
std::string SavePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                    int stride);
