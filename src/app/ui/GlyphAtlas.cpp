/*
 * Packs glyph pictures into texture pages, row by row, and remembers where each landed. Get looks
 * in the map first; on a miss it renders with SDL_ttf, asks Place for a spot and uploads the
 * picture there. The pen, row height and cleared rows describe the last page alone, so earlier
 * pages are not written again. Uploads go to the bound texture, so the last page must be bound
 * before ClearDownTo or a glyph upload.
 */
#include "app/ui/GlyphAtlas.hpp"

#include "app/ui/FontLibrary.hpp"

#include "app/render/GlApi.hpp"
#include <SDL_ttf.h>

#include <vector>

namespace {
constexpr int Gap = 1;       // empty texels between glyphs, so filtering never bleeds
constexpr int WhiteSize = 4; // the white block's side
} // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts_) : fonts(fonts_) {
    AddPage();
    ClearDownTo(WhiteSize + Gap);
    const std::vector<std::uint8_t> white(WhiteSize * WhiteSize * 4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WhiteSize, WhiteSize, GL_RGBA, GL_UNSIGNED_BYTE,
                    white.data());
    // The block's middle, 2 / 1024, has white texels all round it, so linear filtering there reads
    // pure white.
    whiteUv = WhiteSize * 0.5f / PageSize;
    penX = WhiteSize + Gap;
    rowHeight = WhiteSize;
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

void GlyphAtlas::AddPage() {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, PageSize, PageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.push_back(id);
    penX = penY = rowHeight = clearedRows = 0;
}

void GlyphAtlas::ClearDownTo(int rows) {
    rows = std::min(rows, PageSize);
    if (rows <= clearedRows) return;
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(PageSize) *
                                          static_cast<std::size_t>(rows - clearedRows) * 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, clearedRows, PageSize, rows - clearedRows, GL_RGBA,
                    GL_UNSIGNED_BYTE, zeros.data());
    clearedRows = rows;
}

// Takes the spot at the pen, wrapping to a new row and then a new page when the picture and its
// gap don't fit; false when it is too big for an empty page. With the pen at 1000, a glyph 30 wide
// would need 1031 texels, so it starts the next row at x 0.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + Gap > PageSize || height + Gap > PageSize) return false;
    if (penX + width + Gap > PageSize) {
        penX = 0;
        penY += rowHeight + Gap;
        rowHeight = 0;
    }
    // AddPage puts the pen back at 0, 0, so x and y are read after it.
    if (penY + height + Gap > PageSize) AddPage();
    x = penX;
    y = penY;
    penX += width + Gap;
    rowHeight = std::max(rowHeight, height);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(const TextStyle& style, char32_t codepoint) {
    auto key = std::make_tuple(style.pixelSize, style.bold, style.italic, codepoint);
    // A missing glyph is stored too, with no advance and no width, so the font is asked once. A
    // space has an advance but no picture and counts as found.
    if (auto it = glyphs.find(key); it != glyphs.end())
        return it->second.advance || it->second.width ? &it->second : nullptr;
    Glyph glyph;
    TTF_Font* font = fonts.Get(style);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (font && TTF_GlyphIsProvided32(font, codepoint) &&
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.advance = advance;
        // The picture starts at the pen, or left of it for a glyph that leans back past it.
        glyph.left = std::min(0, minX);
        SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codepoint, {255, 255, 255, 255});
        SDL_Surface* rgba =
            drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        int x = 0, y = 0;
        if (rgba && rgba->w > 0 && rgba->h > 0 && Place(rgba->w, rgba->h, x, y)) {
            glBindTexture(GL_TEXTURE_2D, pages.back());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Comes before the glyph's upload, whose rows the zeros would wipe, and before the row
            // length is set, as the zeros are tightly packed.
            ClearDownTo(y + rgba->h + Gap);
            // Surface rows may be padded, so GL gets the pitch in pixels; the 0 below restores
            // tight packing for later uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE,
                            rgba->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glyph.page = static_cast<int>(pages.size()) - 1;
            glyph.width = rgba->w;
            glyph.height = rgba->h;
            glyph.u0 = static_cast<float>(x) / PageSize;
            glyph.v0 = static_cast<float>(y) / PageSize;
            glyph.u1 = static_cast<float>(x + rgba->w) / PageSize;
            glyph.v1 = static_cast<float>(y + rgba->h) / PageSize;
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (drawn) SDL_FreeSurface(drawn);
    }
    // Map nodes don't move and none are erased, so pointers handed out stay valid as glyphs are
    // added.
    auto it = glyphs.emplace(key, glyph).first;
    return it->second.advance || it->second.width ? &it->second : nullptr;
}

int GlyphAtlas::Kerning(const TextStyle& style, char32_t previous, char32_t codepoint) {
    TTF_Font* font = fonts.Get(style);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
}
