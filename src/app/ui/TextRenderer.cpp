/*
 * Turns a label into textured quads in the batch. Draw has the text laid out, then walks each
 * piece with a pen, fetches its glyphs from the atlas and adds two triangles for each one that has
 * a picture. The pen's kerning and advances mirror the width measure in FontLibrary, so the two
 * must be changed together.
 */
#include "app/ui/TextRenderer.hpp"

#include "app/ui/UiBatch.hpp"
#include "app/ui/Utf8.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

// The functions in metrics point into fonts and the atlas refers to it too, so fonts must stay
// declared first. The atlas makes its first texture here, which needs a current GL context.
TextRenderer::TextRenderer() : metrics(fonts.Metrics()), glyphs(fonts) {}

void TextRenderer::Draw(const Text& text, Rect area, float scale, Color tint, UiBatch& batch) {
    TextLayoutRequest request;
    request.areaWidth = area.width;
    request.areaHeight = area.height;
    request.scale = scale;
    request.lineSpacing = text.lineSpacing;
    request.alignment = text.alignment;
    for (const TextPiece& piece : LayOutText(text.Runs(), request, metrics)) {
        Color c = piece.color * tint;
        TriangleBatch::Vertex corner{};
        TriangleBatch::PackColor(c.r, c.g, c.b, c.a, corner.rgba);
        // Whole pixels, so glyphs land texel on pixel and stay sharp.
        float pen = std::round(area.x + piece.x);
        const float top = std::round(area.y + piece.y);
        char32_t previous = 0;
        for (std::size_t i = 0; i < piece.text.size();) {
            char32_t cp = NextCodepoint(piece.text, i);
            if (previous) pen += static_cast<float>(glyphs.Kerning(piece.style, previous, cp));
            previous = cp;
            const GlyphAtlas::Glyph* g = glyphs.Get(piece.style, cp);
            // A missing glyph takes no room, yet counts as the left neighbour for the next
            // kerning.
            if (!g) continue;
            if (g->width > 0) {
                // Use must come before Add, because a change of page flushes what is waiting under
                // the old texture.
                batch.Use(glyphs.PageTexture(g->page));
                float x0 = pen + static_cast<float>(g->left),
                      x1 = x0 + static_cast<float>(g->width);
                float y1 = top + static_cast<float>(g->height);
                auto at = [&](float x, float y, float u, float v) {
                    TriangleBatch::Vertex out = corner;
                    out.x = x;
                    out.y = y;
                    out.z = 0;
                    out.u = u;
                    out.v = v;
                    return out;
                };
                auto a = at(x0, top, g->u0, g->v0), b = at(x1, top, g->u1, g->v0);
                auto d = at(x1, y1, g->u1, g->v1), e = at(x0, y1, g->u0, g->v1);
                batch.Add(a, b, d);
                batch.Add(a, d, e);
            }
            pen += static_cast<float>(g->advance);
        }
    }
}
