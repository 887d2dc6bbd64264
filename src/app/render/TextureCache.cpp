#include "app/render/TextureCache.hpp"

#include "engine/platform/Resources.hpp"

#include <SDL.h>

TextureCache::TextureCache(SDL_Renderer* renderer_) : renderer(renderer_) {}

TextureCache::~TextureCache() {
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (auto sprite = Resources::Load<Sprite>(path)) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    sprite->width, sprite->height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, sprite->pixels.data(), sprite->width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Pictures are drawn at many sizes; smooth them where the renderer can.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            bool allOpaque = true;
            for (std::size_t i = 3; i < sprite->pixels.size() && allOpaque; i += 4)
                allOpaque = sprite->pixels[i] == 255;
            if (allOpaque) opaque.insert(texture);
        }
    }
    textures.emplace(path, texture);
    return texture;
}
