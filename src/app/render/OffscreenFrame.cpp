/*
 * Gives a FrameRenderer a hidden window, a GL context and a framebuffer object to draw into. The
 * constructor makes them in the order they depend on each other, and the destructor takes them
 * down in the reverse order. Render, RenderIfChanged and Save all reach Draw, which binds the
 * framebuffer again before each frame.
 */
#include "app/render/OffscreenFrame.hpp"

#include "app/render/ImageFile.hpp"
#include "game/state/Prefs.hpp"

#include "app/render/GlApi.hpp"
#include <SDL.h>

#include <stdexcept>

namespace {
void StartOffscreenVideo() {
    static bool started = false;
    if (started) return;
    // Never a window on the desktop, whatever display there is.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("offscreen video: ") + SDL_GetError());
    // Held here, so the driver stays loaded when a frame's window goes.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        throw GlUnavailable(std::string(GlContext::MissingLine) + " (" + SDL_GetError() + ")");
    // Set only once both steps have worked: after a throw it is still false, so the next
    // OffscreenFrame tries again.
    started = true;
}
} // namespace

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    StartOffscreenVideo();
    GlContext::RequestFramebuffer();
    window =
        SDL_CreateWindow("Tarnvale", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("offscreen window: ") + SDL_GetError());
    try {
        context = std::make_unique<GlContext>(window);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the window has to be
        // destroyed here.
        SDL_DestroyWindow(window);
        throw;
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    frame_ = std::make_unique<FrameRenderer>();
}

OffscreenFrame::~OffscreenFrame() {
    // The renderer and the GL names go while the context is still there to take the calls, and the
    // window outlasts the context made on it.
    frame_.reset();
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteFramebuffers(1, &framebuffer);
    context.reset();
    SDL_DestroyWindow(window);
}

void OffscreenFrame::Render() {
    Draw(FrameRenderer::Redraw::Always);
}

bool OffscreenFrame::RenderIfChanged() {
    return Draw(FrameRenderer::Redraw::WhenChanged);
}

bool OffscreenFrame::Draw(FrameRenderer::Redraw redraw) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Read at every draw, so a changed preference counts from the next frame.
    frame_->worldScale = Prefs::RenderScale.Get();
    return frame_->Draw(width_, height_, {}, redraw);
}

void OffscreenFrame::Finish() {
    glFinish();
}

std::string OffscreenFrame::Save(const std::string& path) {
    // Always redraws, so the file shows the game as it is now, even after a RenderIfChanged that
    // drew nothing.
    Render();
    std::vector<std::uint8_t> pixels = ReadFramebuffer(width_, height_);
    return SavePng(path, {width_, height_, pixels.data(), width_ * 4});
}
