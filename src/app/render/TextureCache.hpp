#pragma once
// Pictures from assets/ (through Resources) as GL textures with mipmaps, made on first use and
// kept. Surfaces repeat across a part; pictures (UI, billboards, decals) stop at their edges.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct GlTexture {
    unsigned id = 0;
    int width = 0, height = 0;
};

class TextureCache {
  public:
    enum class Wrap : std::uint8_t { Clamp, Repeat };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // "WeaponIcons/AK47"; null when the picture is missing (Resources logs it once).
    const GlTexture* Get(const std::string& path, Wrap wrap = Wrap::Clamp);
    // One white texel: plain colours go through the same shaders as pictures.
    const GlTexture& White() const { return white; }
    // A white disc that fades out towards its rim (blob shadows).
    const GlTexture& SoftDisc() const { return softDisc; }

    // Makes a texture of RGBA8 rows (`stride` bytes apart) with mipmaps.
    static GlTexture Upload(const std::uint8_t* rgba, int width, int height, int stride, Wrap wrap);

  private:
    std::map<std::pair<std::string, Wrap>, GlTexture> textures;
    GlTexture white, softDisc;
};
