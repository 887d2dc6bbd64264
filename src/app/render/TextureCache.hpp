#pragma once
// Pictures from assets/ (through Resources) as GL textures with mipmaps, made on first use and
// kept, found again by the picture's number. Surfaces repeat across a part; pictures (UI,
// billboards, decals) stop at their edges.
#include "app/render/PictureMesh.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/PicturePath.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

struct GlTexture {
    unsigned id = 0;
    int width = 0, height = 0;
    // A picture's ClearMiddle (none for surfaces, which repeat).
    Rect clearMiddle;
};

class TextureCache {
  public:
    enum class Wrap : std::uint8_t { Clamp, Repeat };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for none, or when the picture is missing (Resources logs it once).
    const GlTexture* Get(const PicturePath& path, Wrap wrap = Wrap::Clamp);
    // A picture's MeshOfPicture within MeshMiss(coarseness) of it, the coarsest the fewest
    // triangles: every coarseness is made the first time any is asked for. Empty for none, for
    // a picture too large to try and for one too busy.
    // Misses of 4/255 to 32/255, each step 1.41 times the last.
    static constexpr int MeshCoarsenesses = 7;
    static float MeshMiss(int coarseness) {
        return 4 * std::exp2(0.5f * static_cast<float>(coarseness));
    }
    const PictureMesh& Mesh(const PicturePath& path, int coarseness);
    // One white texel: plain colours go through the same shaders as pictures.
    const GlTexture& White() const { return white; }
    // A white disc that fades out towards its rim (blob shadows).
    const GlTexture& SoftDisc() const { return softDisc; }

    // Makes a texture of RGBA8 rows (`stride` bytes apart) with mipmaps.
    static GlTexture Upload(const std::uint8_t* rgba, int width, int height, int stride, Wrap wrap);

  private:
    struct Slot {
        bool loaded = false; // tried, whether or not the picture was there
        GlTexture texture;
        std::optional<std::array<PictureMesh, MeshCoarsenesses>> meshes;
    };
    // By wrap, then by picture number; a deque, so the textures handed out stay put.
    std::array<std::deque<Slot>, 2> slots;
    GlTexture white, softDisc;
};
