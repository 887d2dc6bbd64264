#pragma once
// Pictures from assets/ as textures of one renderer, loaded on first use and kept.
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, std::string assetsDirectory);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // "WeaponIcons/AK47" -> assets/WeaponIcons/AK47.png; null (and one log line) when missing.
    SDL_Texture* Get(const std::string& path);

  private:
    SDL_Renderer* renderer;
    std::string directory;
    std::map<std::string, SDL_Texture*> textures;
};
