#pragma once
// Draws labels with SDL2_ttf. Each distinct string in each look is rendered to a texture once
// and kept while it is in use; strings not drawn for a while (an old countdown value) go.
#include "app/ui/FontLibrary.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

class Text;

class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // `area` in SDL pixels (origin top left); `scale` is screen pixels per canvas unit.
    void Draw(const Text& text, SDL_FRect area, float scale, Color tint);
    // Call once a frame, after drawing.
    void EndFrame();
    std::size_t cachedStrings() const { return strings.size(); }

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    const Rendered* Render(const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer;
    FontLibrary fonts;
    TextMetrics metrics;
    std::map<std::tuple<std::string, int, bool, bool>, Rendered> strings;
    std::int64_t frame = 0;
};
