#pragma once
// One whole frame as the player sees it: every enabled camera's view of the world, lowest
// depth first, then the UI canvas over it. The window, the headless shot and the benchmarks
// all draw through this, on whatever GL context is current.
#include "app/render/ScaledWorldTarget.hpp"
#include "app/render/TextureCache.hpp"
#include "app/render/WorldPass.hpp"
#include "app/ui/UiRenderer.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameRenderer {
  public:
    enum class Redraw : std::uint8_t {
        Always,
        // Only a frame that would come out otherwise than the last one drawn: a still screen
        // is gathered, found the same, and left as it is on the framebuffer.
        WhenChanged,
    };

    FrameRenderer();
    // The part of the framebuffer's resolution the 3D view is drawn at (0 to 1); the UI is
    // always drawn at the full resolution.
    float worldScale = 1;
    // Into the bound framebuffer of width x height pixels; the caller presents or reads it.
    // False when the frame was left undrawn.
    bool Draw(int width, int height, const std::vector<OverlayShape>& overlay = {},
              Redraw redraw = Redraw::Always);
    // Null until a frame has had a camera: the world's programs are built for the first scene
    // that draws the world, not before the menu can show.
    const WorldPass* world() const { return world_.get(); }
    const UiRenderer& ui() const { return ui_; }

  private:
    TextureCache textures;
    std::unique_ptr<WorldPass> world_;
    UiRenderer ui_;
    ScaledWorldTarget scaled;
    std::optional<std::uint64_t> lastDrawn; // the signature of the last frame drawn
    std::optional<std::string> warmedScene; // the last scene the passes were warmed up for
};

// The bound framebuffer's pixels as RGBA rows from the top, fully opaque.
std::vector<std::uint8_t> ReadFramebuffer(int width, int height);
