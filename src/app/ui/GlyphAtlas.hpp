#pragma once
// Every glyph the UI has drawn, rendered once by SDL_ttf into big textures shared by all
// texts, so a screen of labels is a handful of quads in one draw. The first page also holds a
// block of white texels that plain fills use, so fills and texts batch together.
#include "app/ui/TextLayout.hpp"

#include <map>
#include <tuple>
#include <vector>

class FontLibrary;

class GlyphAtlas {
  public:
    struct Glyph {
        int page = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0; // pixels of the picture
        int left = 0;              // from the pen to the picture's left edge
        int advance = 0;
    };
    static constexpr int PageSize = 1024;

    explicit GlyphAtlas(FontLibrary& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the font lacks the glyph or there is no font.
    const Glyph* Get(const TextStyle& style, char32_t codepoint);
    int Kerning(const TextStyle& style, char32_t previous, char32_t codepoint);
    unsigned PageTexture(int page) const { return pages[static_cast<std::size_t>(page)]; }
    // The middle of the white block on page 0.
    float whiteU() const { return whiteUv; }
    float whiteV() const { return whiteUv; }

  private:
    bool Place(int width, int height, int& x, int& y);
    void AddPage();
    // Gives the last page (bound) its zeros down to `rows`, once: a glyph's filtering reads
    // the gap around it, but no row below the glyphs is ever read, so a page is made without
    // texels and only the rows its glyphs reach are written (not 4 MB at the first frame).
    void ClearDownTo(int rows);

    FontLibrary& fonts;
    std::map<std::tuple<int, bool, bool, char32_t>, Glyph> glyphs;
    std::vector<unsigned> pages;
    int penX = 0, penY = 0, rowHeight = 0; // where the next glyph goes on the last page
    int clearedRows = 0;                   // the last page's rows from the top given zeros
    float whiteUv = 0;
};
