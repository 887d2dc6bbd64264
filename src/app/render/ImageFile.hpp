#pragma once
// Writes PNG files (stb_image_write, kept private to this file's implementation).
#include <cstdint>
#include <string>

// `stride` is the bytes from one row to the next. Gives the failure, or empty.
std::string SavePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                    int stride);
