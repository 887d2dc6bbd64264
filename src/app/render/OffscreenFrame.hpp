#pragma once
// Frames drawn without a display: SDL's offscreen video driver gives a GL context through
// EGL (Mesa's llvmpipe where there is no GPU), and the frame is drawn into a framebuffer
// object of its own and read back. The video subsystem is started with the first frame and
// kept to the end of the process: starting EGL again for every shot is slow, and a driver
// unloaded before exit leaves the leak checker unable to name it.
#include "app/render/FrameRenderer.hpp"
#include "app/render/GlContext.hpp"

#include <memory>
#include <string>

struct SDL_Window;

class OffscreenFrame {
  public:
    // Throws GlUnavailable (or std::runtime_error) when no context can be made.
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Draws the current state of the game.
    void Render();
    // Draws it only when it would come out otherwise than the last frame drawn; false when
    // the framebuffer was left as it was.
    bool RenderIfChanged();
    // Waits until the GPU has drawn what was asked (for timing).
    void Finish();
    // Draws and writes the frame as a PNG; gives the failure, or empty.
    std::string Save(const std::string& path);
    const FrameRenderer& frame() const { return *frame_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    bool Draw(FrameRenderer::Redraw redraw);

    int width_, height_;
    SDL_Window* window = nullptr;
    std::unique_ptr<GlContext> context;
    unsigned framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    std::unique_ptr<FrameRenderer> frame_;
};
