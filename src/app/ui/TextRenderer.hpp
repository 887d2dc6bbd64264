#pragma once
// Draws labels as glyph quads from the glyph atlas, laid out by TextLayout with SDL_ttf's
// measurements.
#include "app/ui/FontLibrary.hpp"
#include "app/ui/GlyphAtlas.hpp"
#include "engine/core/Math.hpp"

class Text;
class UiBatch;

class TextRenderer {
  public:
    TextRenderer();
    // `area` in window pixels (origin top left); `scale` is screen pixels per canvas unit.
    void Draw(const Text& text, Rect area, float scale, Color tint, UiBatch& batch);
    GlyphAtlas& atlas() { return glyphs; }

  private:
    FontLibrary fonts;
    TextMetrics metrics;
    GlyphAtlas glyphs;
};
