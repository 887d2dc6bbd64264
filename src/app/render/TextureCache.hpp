#pragma once
// Pictures from assets/ (through Resources) as textures of one renderer, made on first use
// and kept.
#include <map>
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

  private:
    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> textures;
};
