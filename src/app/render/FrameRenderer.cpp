#include "app/render/FrameRenderer.hpp"

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : textures(renderer), world_(renderer, textures), ui(renderer, textures) {}

void FrameRenderer::Draw(int width, int height) {
    world_.Draw(width, height);
    ui.Draw(height);
}
