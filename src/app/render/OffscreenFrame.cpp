#include "app/render/OffscreenFrame.hpp"

#include "app/render/ImageFile.hpp"

#include <SDL.h>

#include <stdexcept>

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    frame_ = std::make_unique<FrameRenderer>(renderer);
}

OffscreenFrame::~OffscreenFrame() {
    frame_.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenFrame::Render() {
    frame_->Draw(width_, height_);
    SDL_RenderPresent(renderer);
}

std::string OffscreenFrame::Save(const std::string& path) {
    Render();
    SDL_LockSurface(surface);
    std::string failure = SavePng(
        path, width_, height_, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
    SDL_UnlockSurface(surface);
    return failure;
}
