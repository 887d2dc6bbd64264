/*
 * Makes one small opaque white texture for each entry of Sizes and deletes them together; KindOf
 * classes a width and height.
 */
#include "app/render/WarmUpPictures.hpp"

#include "app/render/TextureCache.hpp"

#include "app/render/GlApi.hpp"

#include <cstdint>
#include <vector>

WarmUpPictures::WarmUpPictures() {
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        const auto [width, height] = Sizes[i];
        const std::vector<std::uint8_t> white(static_cast<std::size_t>(width * height * 4), 255);
        ids[i] =
            TextureCache::Upload(white.data(), width, height, width * 4, TextureCache::Wrap::Clamp)
                .id;
    }
}

WarmUpPictures::~WarmUpPictures() {
    glDeleteTextures(static_cast<GLsizei>(ids.size()), ids.data());
}

PictureKind KindOf(int width, int height) {
    // A power of two has one bit set, so clearing the lowest leaves nothing: 4 & 3 is 0, but 6 & 5
    // is 4.
    const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    return {powerOfTwo(width), powerOfTwo(height), width > 1 || height > 1};
}
