#pragma once
// The largest rectangle about a picture's centre where it is wholly clear (alpha 0), less a
// texel all round so that filtering between texels never reaches colour: an image drawn at its
// size or larger can leave it out, as blending nothing over the frame changes no pixel (the
// damage vignette's middle, the scope's clear disc). GL-free.
#include "engine/core/Math.hpp"

#include <cstdint>

// In uv, (0, 0) the picture's top left; empty (zero width) when the centre has colour.
Rect ClearMiddle(const std::uint8_t* rgba, int width, int height, int stride);
