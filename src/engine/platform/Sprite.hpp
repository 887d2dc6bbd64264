#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A decoded picture: RGBA8 pixels, row by row from the top.
struct Sprite {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    std::string path; // the resource path it was loaded by
};
