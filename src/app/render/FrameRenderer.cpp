#include "app/render/FrameRenderer.hpp"

FrameRenderer::FrameRenderer(SDL_Renderer* renderer_, const std::string& assetsDirectory)
    : renderer(renderer_), textures(renderer_, assetsDirectory), world_(renderer_, textures) {}

void FrameRenderer::Draw(int width, int height) {
    world_.Draw(width, height);
}
