#pragma once
// Draws labels as glyph quads from the glyph atlas, laid out by TextLayout with SDL_ttf's
// measurements. A label drawn as it was the frame before (most of them, most frames) has its
// quads copied out as they were, without being laid out again.
#include "app/render/TriangleBatch.hpp"
#include "app/ui/FontLibrary.hpp"
#include "app/ui/GlyphAtlas.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <unordered_map>
#include <vector>

class UiBatch;

class TextRenderer {
  public:
    TextRenderer();
    // Between the two, every label of a frame is drawn; the quads kept for a label not drawn
    // in it are let go.
    void BeginFrame();
    void EndFrame();
    // `area` in window pixels (origin top left); `scale` is screen pixels per canvas unit.
    void Draw(const Text& text, Rect area, float scale, Color tint, UiBatch& batch);
    GlyphAtlas& atlas() { return glyphs; }

  private:
    struct GlyphQuad {
        unsigned texture;
        TriangleBatch::Vertex corners[4]; // round the quad
    };
    // A label's quads and everything they were made from.
    struct DrawnLabel {
        std::string text;
        int fontSize = 0;
        TextAnchor alignment{};
        FontStyle fontStyle{};
        bool supportRichText = false;
        float lineSpacing = 0, scale = 0;
        Color color, tint;
        Rect area;
        std::vector<GlyphQuad> quads;
        bool drawnThisFrame = false;
        bool SameAs(const Text& text, Rect area, float scale, Color tint) const;
    };
    void LayOut(const Text& text, Rect area, float scale, Color tint,
                std::vector<GlyphQuad>& quads);

    FontLibrary fonts;
    TextMetrics metrics;
    GlyphAtlas glyphs;
    // Looked up by label, never walked in an order that shows.
    std::unordered_map<const Text*, DrawnLabel> drawn;
};
