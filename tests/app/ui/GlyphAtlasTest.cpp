// A glyph page is made without its texels, and only the rows glyphs reach are given zeros:
// what a glyph's filtering reads around it (its gap, and the row above a glyph placed below a
// shorter one) must still be transparent, whatever the driver left in the page.
#include "app/ui/GlyphAtlas.hpp"

#include "app/AppFixture.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "app/ui/FontLibrary.hpp"

#include "app/render/GlApi.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
constexpr int Side = GlyphAtlas::PageSize;

std::vector<std::uint8_t> ReadPage(unsigned texture) {
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(Side) * Side * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

using GlyphAtlasTest = AppFixture;

TEST_F(GlyphAtlasTest, EveryGlyphIsRingedByTransparentTexels) {
    OffscreenFrame frame(64, 64);
    FontLibrary fonts;
    GlyphAtlas atlas(fonts);
    // Below the white block and its gap: opaque garbage, as a driver may leave a new page.
    constexpr int Written = 5;
    const std::vector<std::uint8_t> garbage(static_cast<std::size_t>(Side) * (Side - Written) * 4,
                                            255);
    glBindTexture(GL_TEXTURE_2D, atlas.PageTexture(0));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Written, Side, Side - Written, GL_RGBA, GL_UNSIGNED_BYTE,
                    garbage.data());
    // Rows of letters of unlike heights, small and large.
    std::vector<const GlyphAtlas::Glyph*> placed;
    for (int size : {14, 48, 24, 64})
        for (char32_t c = U'!'; c <= U'~'; ++c)
            if (const GlyphAtlas::Glyph* g = atlas.Get({size, false, false}, c); g && g->width)
                placed.push_back(g);
    ASSERT_GT(placed.size(), 300u);
    const std::vector<std::uint8_t> texels = ReadPage(atlas.PageTexture(0));
    const auto clear = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Side || y >= Side) return true; // clamped to the glyph's own
        const std::size_t at = (static_cast<std::size_t>(y) * Side + x) * 4;
        return texels[at] == 0 && texels[at + 1] == 0 && texels[at + 2] == 0 && texels[at + 3] == 0;
    };
    int rows = 0, lastY = -1;
    for (const GlyphAtlas::Glyph* g : placed) {
        ASSERT_EQ(g->page, 0) << "the letters fill one page";
        const int x = static_cast<int>(g->u0 * Side), y = static_cast<int>(g->v0 * Side);
        rows += y != lastY;
        lastY = y;
        for (int i = x - 1; i <= x + g->width; ++i) {
            EXPECT_TRUE(clear(i, y - 1)) << "above the glyph at " << x << ", " << y;
            EXPECT_TRUE(clear(i, y + g->height)) << "below the glyph at " << x << ", " << y;
        }
        for (int j = y; j < y + g->height; ++j) {
            EXPECT_TRUE(clear(x - 1, j)) << "left of the glyph at " << x << ", " << y;
            EXPECT_TRUE(clear(x + g->width, j)) << "right of the glyph at " << x << ", " << y;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(rows, 5);
}
} // namespace
