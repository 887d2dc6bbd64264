/*
 * Finds the picture's texture once, at construction, in a cache the object owns, and draws that
 * same texture on each call.
 */
#include "support/BareQuad.hpp"

#include <stdexcept>

namespace {
unsigned PictureTexture(TextureCache& textures, const std::string& picture) {
    const GlTexture* found = textures.Get(PicturePath(picture));
    if (!found) throw std::runtime_error("no picture " + picture);
    return found->id;
}
} // namespace

// textures is declared before texture, so the cache is already built when this lookup uses it.
BareQuad::BareQuad(const std::string& picture) : texture(PictureTexture(textures, picture)) {}

void BareQuad::Draw(int width, int height) {
    quad.Draw(texture, width, height);
}
