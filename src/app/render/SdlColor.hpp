/*
 * Turns float colours into SDL's bytes, clamped and rounded: 0.5 becomes 128.
 */
#pragma once
#include "engine/core/Math.hpp"

#include <SDL.h>

inline SDL_Color ToSdlColor(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
