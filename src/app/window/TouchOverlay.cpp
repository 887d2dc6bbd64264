#include "app/window/TouchOverlay.hpp"

#include "app/input/TouchControls.hpp"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace {
void FillCircle(SDL_Renderer* renderer, TouchControls::Circle circle, SDL_Color color) {
    constexpr int Segments = 32;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back({{circle.center.x, circle.center.y}, color, {0, 0}});
    for (int i = 0; i <= Segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / Segments;
        vertices.push_back({{circle.center.x + std::cos(a) * circle.radius,
                             circle.center.y + std::sin(a) * circle.radius},
                            color,
                            {0, 0}});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}
} // namespace

void DrawTouchOverlay(SDL_Renderer* renderer, const TouchControls& touch) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    FillCircle(renderer, touch.stickBase(), {255, 255, 255, 50});
    FillCircle(renderer, touch.stickKnob(), {255, 255, 255, 110});
    FillCircle(renderer, touch.fireButton(),
               {220, 60, 50, touch.firing() ? Uint8(200) : Uint8(120)});
    FillCircle(renderer, touch.aimButton(),
               {80, 140, 230, touch.aiming() ? Uint8(200) : Uint8(120)});
}
