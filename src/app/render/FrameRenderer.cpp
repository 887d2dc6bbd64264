#include "app/render/FrameRenderer.hpp"

#include "app/render/FrameSignature.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Camera.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cstring>

FrameRenderer::FrameRenderer() : ui_(textures) {}

bool FrameRenderer::Draw(int width, int height, const std::vector<OverlayShape>& overlay,
                         Redraw redraw) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const bool full = !(worldScale < 1);
    const auto [worldWidth, worldHeight] =
        full ? std::pair{width, height} : ScaledWorldTarget::ScaledSize(width, height, worldScale);
    if (!world_ && !cameras.empty()) world_ = std::make_unique<WorldPass>(textures);
    if (world_) world_->Prepare(cameras, worldWidth, worldHeight);
    ui_.Prepare(width, height, overlay);
    FrameSignature signature;
    signature.Add(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    signature.Add(full ? 1.0f : worldScale);
    if (world_) world_->Sign(signature);
    ui_.Sign(signature);
    if (redraw == Redraw::WhenChanged && lastDrawn == signature.value()) return false;
    lastDrawn = signature.value();

    // A scene that draws the world, new since the last one: its first frame comes under the
    // loading cover, and the driver's work for everything it can show is done there.
    if (world_ && world_->hasViews() && SceneManager::GetActiveScene().name != warmedScene) {
        world_->WarmUp(width, height);
        ui_.WarmUp();
        warmedScene = SceneManager::GetActiveScene().name;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // A view over the whole framebuffer clears all of it itself; a second clear would be one
    // more pass over every pixel.
    if (!full || !world_ || !world_->FillsFramebuffer(width, height)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!full) scaled.Begin(width, height, worldScale);
    if (world_) world_->Draw();
    if (!full) {
        scaled.End(width, height);
        glViewport(0, 0, width, height);
    }
    ui_.Draw();
    return true;
}

std::vector<std::uint8_t> ReadFramebuffer(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // GL counts rows from the bottom; pictures from the top.
    std::vector<std::uint8_t> pixels(flipped.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * row],
                    &flipped[static_cast<std::size_t>(height - 1 - y) * row], row);
    // Blending may leave other alpha values behind, which would show as see-through spots in a
    // saved picture.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}
