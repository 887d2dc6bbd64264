#include "app/ui/TextRenderer.hpp"

#include "app/render/SdlColor.hpp"
#include "engine/ui/Text.hpp"

#include <SDL_ttf.h>

namespace {
// Frames a string may go undrawn before its texture is let go.
constexpr std::int64_t KeepFrames = 120;
} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer_)
    : renderer(renderer_), metrics(fonts.Metrics()) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, r] : strings)
        if (r.texture) SDL_DestroyTexture(r.texture);
}

const TextRenderer::Rendered* TextRenderer::Render(const std::string& text,
                                                   const TextStyle& style) {
    auto key = std::make_tuple(text, style.pixelSize, style.bold, style.italic);
    auto it = strings.find(key);
    if (it == strings.end()) {
        Rendered r;
        if (TTF_Font* font = fonts.Get(style)) {
            // White, so one texture serves every colour through colour modulation.
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255})) {
                r.texture = SDL_CreateTextureFromSurface(renderer, surface);
                r.width = surface->w;
                r.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
        it = strings.emplace(key, r).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
}

void TextRenderer::Draw(const Text& text, SDL_FRect area, float scale, Color tint) {
    TextLayoutRequest request;
    request.areaWidth = area.w;
    request.areaHeight = area.h;
    request.scale = scale;
    request.lineSpacing = text.lineSpacing;
    request.alignment = text.alignment;
    for (const TextPiece& piece : LayOutText(text.Runs(), request, metrics)) {
        const Rendered* r = Render(piece.text, piece.style);
        if (!r->texture) continue;
        SDL_Color c = ToSdlColor(piece.color * tint);
        SDL_SetTextureColorMod(r->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(r->texture, c.a);
        SDL_FRect target{area.x + piece.x, area.y + piece.y, static_cast<float>(r->width),
                         static_cast<float>(r->height)};
        SDL_RenderCopyF(renderer, r->texture, nullptr, &target);
    }
}

void TextRenderer::EndFrame() {
    ++frame;
    for (auto it = strings.begin(); it != strings.end();) {
        if (frame - it->second.lastUsed > KeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = strings.erase(it);
        } else {
            ++it;
        }
    }
}
