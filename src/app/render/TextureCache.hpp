#pragma once
// Pictures from assets/ (through Resources) as textures of one renderer, made on first use
// and kept.
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // "WeaponIcons/AK47"; null when the picture is missing (Resources logs it once).
    SDL_Texture* Get(const std::string& path);
    // Whether every pixel of the texture is fully opaque, so it can be drawn without blending.
    bool IsOpaque(SDL_Texture* texture) const { return opaque.count(texture) > 0; }

  private:
    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> textures;
    std::set<SDL_Texture*> opaque;
};
