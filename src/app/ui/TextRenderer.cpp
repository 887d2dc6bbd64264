/*
 * Keeps the finished glyph quads of each label between frames and passes them to the batch. Draw
 * compares a label with what its quads were made from and runs LayOut only on a difference.
 * BeginFrame unmarks the labels, Draw marks those it is given, and EndFrame drops the unmarked
 * ones, so the three must run in that order. Stored quads hold texture ids and coordinates, which
 * stay valid because the atlas keeps its pages and glyphs as long as it lives.
 */
#include "app/ui/TextRenderer.hpp"

#include "app/ui/UiBatch.hpp"
#include "app/ui/Utf8.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

// Relies on `fonts` being declared first: the metrics come from it and the atlas keeps a reference
// to it.
TextRenderer::TextRenderer() : metrics(fonts.Metrics()), glyphs(fonts) {}

void TextRenderer::BeginFrame() {
    for (auto& [text, label] : drawn)
        label.drawnThisFrame = false;
}

void TextRenderer::EndFrame() {
    std::erase_if(drawn, [](const auto& entry) { return !entry.second.drawnThisFrame; });
}

// Labels are found by address, so this comparison is also what notices a new label at an old one's
// address. Anything else that comes to affect the quads must be added here and to the copies in
// Draw.
bool TextRenderer::DrawnLabel::SameAs(const Text& t, Rect area_, float scale_, Color tint_) const {
    return text == t.text && fontSize == t.fontSize && alignment == t.alignment &&
           fontStyle == t.fontStyle && supportRichText == t.supportRichText &&
           lineSpacing == t.lineSpacing && color == t.color && scale == scale_ && tint == tint_ &&
           area == area_;
}

void TextRenderer::Draw(const Text& text, Rect area, float scale, Color tint, UiBatch& batch) {
    DrawnLabel& label = drawn[&text];
    if (!label.SameAs(text, area, scale, tint)) {
        label.text = text.text;
        label.fontSize = text.fontSize;
        label.alignment = text.alignment;
        label.fontStyle = text.fontStyle;
        label.supportRichText = text.supportRichText;
        label.lineSpacing = text.lineSpacing;
        label.color = text.color;
        label.scale = scale;
        label.tint = tint;
        label.area = area;
        label.quads.clear();
        LayOut(text, area, scale, tint, label.quads);
    }
    label.drawnThisFrame = true;
    for (const GlyphQuad& q : label.quads) {
        batch.Use(q.texture);
        batch.AddQuad(q.corners);
    }
}

void TextRenderer::LayOut(const Text& text, Rect area, float scale, Color tint,
                          std::vector<GlyphQuad>& quads) {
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
        // NextCodepoint moves `i` past the bytes it reads, which is why the loop has no step of
        // its own.
        for (std::size_t i = 0; i < piece.text.size();) {
            char32_t cp = NextCodepoint(piece.text, i);
            if (previous) pen += static_cast<float>(glyphs.Kerning(piece.style, previous, cp));
            previous = cp;
            const GlyphAtlas::Glyph* g = glyphs.Get(piece.style, cp);
            // A glyph the font lacks takes no room, though it is still `previous` for the next
            // kerning.
            if (!g) continue;
            if (g->width > 0) {
                // With the pen at 10, a left of -1 and a width of 8, the picture spans 9 to 17. A
                // space has no width and just moves the pen.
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
                quads.push_back({glyphs.PageTexture(g->page),
                                 {at(x0, top, g->u0, g->v0), at(x1, top, g->u1, g->v0),
                                  at(x1, y1, g->u1, g->v1), at(x0, y1, g->u0, g->v1)}});
            }
            pen += static_cast<float>(g->advance);
        }
    }
}
