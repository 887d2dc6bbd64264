#pragma once
// One whole frame as the player sees it: the 3D world, then the UI canvas over it. The window,
// the headless shot and the benchmark all draw through this.
#include "app/render/TextureCache.hpp"
#include "app/render/WorldRenderer.hpp"

#include <string>

struct SDL_Renderer;

class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer* renderer, const std::string& assetsDirectory);
    // Draws at width x height pixels (the output size); the caller presents or reads it.
    void Draw(int width, int height);
    const WorldRenderer& world() const { return world_; }

  private:
    SDL_Renderer* renderer;
    TextureCache textures;
    WorldRenderer world_;
};
