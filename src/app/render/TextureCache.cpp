/*
 * Turns pictures into GL textures and hands out pointers to the kept ones. Get finds a slot by
 * wrap mode and picture number and, on first use, loads the sprite and passes its pixels to
 * Upload, which sends the full mipmap chain. Mesh goes through Get first, then fills the same
 * picture's Clamp slot with its meshes. The GL context must be current from construction to
 * destruction, since both ends make or delete textures.
 */
#include "app/render/TextureCache.hpp"

#include "app/render/ClearMiddle.hpp"
#include "app/render/MipLevels.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Resources.hpp"

#include "app/render/GlApi.hpp"

#include <cmath>
#include <vector>

namespace {
GlTexture MakeSoftDisc() {
    constexpr int Size = 64;
    std::vector<std::uint8_t> pixels(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Texel centres are mapped to -1 .. 1: x = 0 gives -0.984 and x = 63 gives 0.984, so
            // the disc is symmetric.
            float dx = (static_cast<float>(x) + 0.5f) / Size * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / Size * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(1 - d);
            // A smoothstep from rim to centre: halfway out a is 0.5, and 0.25 * 2 * 255 stores
            // 127. Past the rim a is 0, so the square's corners are clear.
            pixels[(y * Size + x) * 4 + 3] = static_cast<std::uint8_t>(a * a * (3 - 2 * a) * 255);
        }
    return TextureCache::Upload(pixels.data(), Size, Size, Size * 4, TextureCache::Wrap::Clamp);
}
} // namespace

TextureCache::TextureCache() {
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    white = Upload(texel, 1, 1, 4, Wrap::Repeat);
    softDisc = MakeSoftDisc();
}

TextureCache::~TextureCache() {
    for (const std::deque<Slot>& byWrap : slots)
        for (const Slot& slot : byWrap)
            if (slot.texture.id) glDeleteTextures(1, &slot.texture.id);
    glDeleteTextures(1, &white.id);
    glDeleteTextures(1, &softDisc.id);
}

const GlTexture* TextureCache::Get(const PicturePath& path, Wrap wrap) {
    if (path.empty()) return nullptr;
    std::deque<Slot>& byWrap = slots[static_cast<std::size_t>(wrap)];
    // The number is the index, so asking for picture 7 first makes eight slots, seven of them not
    // yet loaded.
    if (byWrap.size() <= path.id()) byWrap.resize(path.id() + 1);
    Slot& slot = byWrap[path.id()];
    if (!slot.loaded) {
        slot.loaded = true;
        if (auto sprite = Resources::Load<Sprite>(path)) {
            slot.texture = Upload(sprite->pixels.data(), sprite->width, sprite->height,
                                  sprite->width * 4, wrap);
            if (wrap == Wrap::Clamp)
                slot.texture.clearMiddle = ClearMiddle(sprite->pixels.data(), sprite->width,
                                                       sprite->height, sprite->width * 4);
        }
    }
    // GL never gives out texture 0, so here it marks a picture that failed to load.
    return slot.texture.id ? &slot.texture : nullptr;
}

const PictureMesh& TextureCache::Mesh(const PicturePath& path, int coarseness) {
    // Larger pictures are photographs and screens, never worth a mesh and slow to try.
    constexpr int MostTexels = 1 << 18, MostTriangles = 8192;
    static const PictureMesh none;
    // Get also grows the Clamp row to hold this picture, which keeps the indexing below in range.
    if (!Get(path)) return none;
    Slot& slot = slots[static_cast<std::size_t>(Wrap::Clamp)][path.id()];
    if (!slot.meshes) {
        // Filled before the size test, so a picture that is too large keeps its empty meshes and
        // is not loaded again for them.
        slot.meshes.emplace();
        const auto sprite = Resources::Load<Sprite>(path);
        if (sprite && sprite->width * sprite->height <= MostTexels)
            for (int c = 0; c < MeshCoarsenesses; ++c)
                (*slot.meshes)[static_cast<std::size_t>(c)] =
                    MeshOfPicture(sprite->pixels.data(), sprite->width, sprite->height,
                                  sprite->width * 4, MeshMiss(c), MostTriangles);
    }
    return (*slot.meshes)[static_cast<std::size_t>(coarseness)];
}

GlTexture TextureCache::Upload(const std::uint8_t* rgba, int width, int height, int stride,
                               Wrap wrap) {
    GlTexture t{0, width, height, {}};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts the row length in texels, hence the division by 4. It goes back to 0 before the
    // mipmaps, whose rows are packed tight.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    MipLevel level{width, height, {}};
    // Runs until both sides are 1, because mipmapped filtering needs the complete chain. The first
    // step reads the caller's pixels and later ones read the level before.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = index == 1
                    ? HalfLevel(rgba, width, height, stride)
                    : HalfLevel(level.rgba.data(), level.width, level.height, level.width * 4);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.rgba.data());
    }
    GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
}
