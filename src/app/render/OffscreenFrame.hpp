#pragma once
// Frames drawn without a display: SDL's software renderer on a plain RGBA surface.
#include "app/render/FrameRenderer.hpp"

#include <memory>
#include <string>

struct SDL_Surface;

class OffscreenFrame {
  public:
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Draws the current state of the game.
    void Render();
    // Draws and writes the frame as a PNG; gives the failure, or empty.
    std::string Save(const std::string& path);
    const FrameRenderer& frame() const { return *frame_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};
