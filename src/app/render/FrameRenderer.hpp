#pragma once
// One whole frame as the player sees it: the 3D world, then the UI canvas over it. The window,
// the headless shot and the benchmark all draw through this.
#include "app/render/TextureCache.hpp"
#include "app/render/WorldRenderer.hpp"
#include "app/ui/UiRenderer.hpp"

struct SDL_Renderer;

class FrameRenderer {
  public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    // Draws at width x height pixels (the output size); the caller presents or reads it.
    void Draw(int width, int height);
    const WorldRenderer& world() const { return world_; }

  private:
    TextureCache textures;
    WorldRenderer world_;
    UiRenderer ui;
};
