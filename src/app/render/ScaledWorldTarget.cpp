/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, and gives them new storage only
 * when the scaled size changes. Begin notes the caller's draw framebuffer, then binds and clears
 * this one; End stretches the colour back over the noted one. The calls go in pairs, since End
 * relies on the size and the binding that Begin stored.
 */
#include "app/render/ScaledWorldTarget.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cmath>

ScaledWorldTarget::~ScaledWorldTarget() {
    // Zero until the first Begin, so a target that was never used makes no GL calls here.
    if (!framebuffer) return;
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

std::pair<int, int> ScaledWorldTarget::ScaledSize(int width, int height, float scale) {
    // Rounds to the nearest pixel: 1280 x 720 at 0.75 gives 960 x 540, and a side of 5 at 0.5
    // gives 3.
    auto part = [scale](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    return {part(width), part(height)};
}

void ScaledWorldTarget::Resize(int width, int height) {
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    drawnWidth = width;
    drawnHeight = height;
}

std::pair<int, int> ScaledWorldTarget::Begin(int width, int height, float scale) {
    // Has to come before Resize, which binds this object's own framebuffer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const auto [w, h] = ScaledSize(width, height, scale);
    if (w != drawnWidth || h != drawnHeight)
        Resize(w, h);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Where no camera draws, black, as the full-size frame is.
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return {w, h};
}

void ScaledWorldTarget::End(int width, int height) {
    // A blit is clipped by the scissor test, so a rectangle left on would cut the stretched view.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(previous));
    // Colour only: GL refuses a linear blit that includes depth.
    glBlitFramebuffer(0, 0, drawnWidth, drawnHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
}
