#pragma once
// The least a frame can cost on a GL context: one textured quad over the whole bound
// framebuffer, drawn by a program of its own with none of the game's renderer in the way.
#include "app/render/TextureCache.hpp"
#include "support/BareQuadProgram.hpp"

#include <string>

class BareQuad {
  public:
    // On the current context; `picture` is a path under assets/ without ".png".
    explicit BareQuad(const std::string& picture);
    BareQuad(const BareQuad&) = delete;
    BareQuad& operator=(const BareQuad&) = delete;

    void Draw(int width, int height);

  private:
    TextureCache textures;
    unsigned texture = 0;
    BareQuadProgram quad;
};
