#pragma once
// Draws the 3D world from the main camera with SDL_RenderGeometry: the camera's background,
// then the polygons of WorldGeometry in their order, batched while the texture stays the same.
#include "app/render/WorldGeometry.hpp"

#include <SDL.h>

#include <vector>

class TextureCache;

class WorldRenderer {
  public:
    WorldRenderer(SDL_Renderer* renderer, TextureCache& textures);
    // Over the whole output; black when no camera is looking.
    void Draw(int width, int height);
    const WorldGeometry& geometry() const { return geometry_; }

  private:
    void Flush(SDL_Texture* texture, bool blended);

    SDL_Renderer* renderer;
    TextureCache& textures;
    WorldGeometry geometry_;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
};
