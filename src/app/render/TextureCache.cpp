#include "app/render/TextureCache.hpp"

#include "app/render/ImageFile.hpp"
#include "engine/platform/Debug.hpp"

#include <SDL.h>

TextureCache::TextureCache(SDL_Renderer* renderer_, std::string assetsDirectory)
    : renderer(renderer_), directory(std::move(assetsDirectory)) {}

TextureCache::~TextureCache() {
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (auto image = LoadPng(directory + "/" + path + ".png")) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    image->width, image->height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (!texture) Debug::LogError("Missing picture " + path);
    textures.emplace(path, texture);
    return texture;
}
