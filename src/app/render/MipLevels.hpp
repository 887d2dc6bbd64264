#pragma once
// A picture's mipmaps made on the processor. The driver's own glGenerateMipmap draws them
// with shaders of its own, which a software driver (llvmpipe) first has to compile: tens of
// milliseconds on the first picture of a run, before the first frame can show.
#include <cstdint>
#include <vector>

struct MipLevel {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // tightly packed rows from the top
};

// The level below an RGBA8 picture of width x height (rows `stride` bytes apart): half its
// size, rounded down but at least 1, each texel the rounded mean of the 2 x 2 texels above it
// (an odd side's last row or column is left out; a side of one texel counts twice).
MipLevel HalfLevel(const std::uint8_t* rgba, int width, int height, int stride);
