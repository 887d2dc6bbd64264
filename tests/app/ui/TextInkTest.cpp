// What the renderer draws of a label ends where the layout measured it to end, so the next
// word is a space away from it, also after letters the font kerns ("DAILY  BONUS" was not).
#include "app/render/OffscreenFrame.hpp"
#include "app/ui/FontLibrary.hpp"
#include "engine/ui/UiBuilder.hpp"

#include "app/AppFixture.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {
struct TextInk : AppFixture {
    // The reference size, where a canvas unit is a pixel.
    static constexpr int W = 1280, H = 720;
    static constexpr int Left = 20, Size = 48;

    void SetUp() override {
        AppFixture::SetUp();
        Screen::width = W;
        Screen::height = H;
    }

    // The rightmost lit column of word drawn white on black from x = Left.
    static int InkRight(OffscreenFrame& frame, const std::string& word) {
        Canvas* canvas = UiBuilder::RootCanvas("Canvas", 0);
        UiBuilder::Label("Word", canvas->transform,
                         Place::At({0, 0.5f}, {Left, 0}, {W - 2 * Left, 80}), word, Size,
                         TextAnchor::MiddleLeft)
            ->fontStyle = FontStyle::Bold;
        frame.Render();
        const std::vector<std::uint8_t> pixels = ReadFramebuffer(W, H);
        Destroy(canvas->gameObject);
        Engine::Step(1.0f / 60);
        int right = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (pixels[(static_cast<std::size_t>(y) * W + x) * 4] > 128)
                    right = std::max(right, x);
        return right;
    }
};

TEST_F(TextInk, EndsWhereTheMeasuredWidthSays) {
    FontLibrary fonts;
    const TextStyle style{Size, true, false};
    TTF_Font* font = fonts.Get(style);
    ASSERT_NE(font, nullptr);
    OffscreenFrame frame(W, H);
    for (const std::string word : {"DAILY", "TARGET", "Your", "WAVE", "HUD"}) {
        SCOPED_TRACE(word);
        // The last letter's ink stops short of its advance by the font's own margin.
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(font, static_cast<unsigned char>(word.back()), &minX, &maxX,
                                     &minY, &maxY, &advance),
                  0);
        const float expected = Left + fonts.Metrics().width(word, style) - (advance - maxX);
        EXPECT_NEAR(static_cast<float>(InkRight(frame, word)), expected, 2.0f);
    }
}
} // namespace
