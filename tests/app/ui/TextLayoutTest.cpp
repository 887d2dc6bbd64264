/*
 * Lays out short texts with LayOutText and compares the pieces it returns with positions worked
 * out by hand. Fixed stands in for a real font, with sizes that are simple multiples of the pixel
 * size; Plain and Area build the text and the request. Each piece has its own text, style and top
 * left corner, with y growing downwards from the top of the area.
 */
#include "app/ui/TextLayout.hpp"

#include <gtest/gtest.h>

namespace {
// Every character 10 pixels wide at size 10 (scaled with the size), lines 20 high.
TextMetrics Fixed() {
    TextMetrics m;
    // Spaces count like any other character, so "hello world" is 110 wide at size 10.
    m.width = [](const std::string& t, const TextStyle& s) {
        return static_cast<float>(t.size()) * s.pixelSize;
    };
    m.lineHeight = [](const TextStyle& s) { return 2.0f * s.pixelSize; };
    // The distance from a line's top to its baseline, which decides how pieces of different sizes
    // line up.
    m.ascent = [](const TextStyle& s) { return 1.5f * s.pixelSize; };
    return m;
}

std::vector<TextRun> Plain(const std::string& text, int size = 10) {
    TextRun run;
    run.text = text;
    run.fontSize = size;
    return {run};
}

// The scale keeps its default, and the tables count on a size of 10 staying 10 pixels.
TextLayoutRequest Area(float w, float h, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextLayoutRequest r;
    r.areaWidth = w;
    r.areaHeight = h;
    r.alignment = anchor;
    return r;
}

struct Placed {
    std::string text;
    float x, y;
};

struct LayoutCase {
    const char* what;
    std::string text;
    TextLayoutRequest request;
    std::vector<Placed> expected;
};

TEST(TextLayout, WrapsBreaksAndAlignsLines) {
    // A space inside a line leads the next piece, as in " world" at x = 50, and is dropped where
    // the line wraps. An empty line gives no piece but still moves the next one down by 20. Right
    // alignment gives 100 - 30 = 70, and two lines at the bottom start at 100 - 40 = 60.
    const LayoutCase cases[] = {
        {"fits on one line", "hello world", Area(200, 100), {{"hello", 0, 0}, {" world", 50, 0}}},
        {"wraps between words", "hello world", Area(80, 100), {{"hello", 0, 0}, {"world", 0, 20}}},
        {"a word wider than the line keeps a line of its own",
         "a extraordinary b",
         Area(60, 100),
         {{"a", 0, 0}, {"extraordinary", 0, 20}, {"b", 0, 40}}},
        {"line breaks", "one\ntwo", Area(200, 100), {{"one", 0, 0}, {"two", 0, 20}}},
        {"an empty line keeps its height", "a\n\nb", Area(200, 100), {{"a", 0, 0}, {"b", 0, 40}}},
        {"right aligned", "abc", Area(100, 100, TextAnchor::UpperRight), {{"abc", 70, 0}}},
        {"centred both ways", "abcd", Area(100, 100, TextAnchor::MiddleCenter), {{"abcd", 30, 40}}},
        {"lower left, two lines",
         "ab\ncd",
         Area(100, 100, TextAnchor::LowerLeft),
         {{"ab", 0, 60}, {"cd", 0, 80}}},
        {"no width means no wrapping",
         "hello world",
         Area(0, 0),
         {{"hello", 0, 0}, {" world", 50, 0}}},
    };
    for (const LayoutCase& c : cases) {
        auto pieces = LayOutText(Plain(c.text), c.request, Fixed());
        // Stops on a wrong count, as the loop would otherwise read past the end of the expected
        // pieces.
        ASSERT_EQ(pieces.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.expected[i].text) << c.what;
            EXPECT_FLOAT_EQ(pieces[i].x, c.expected[i].x) << c.what << " " << pieces[i].text;
            EXPECT_FLOAT_EQ(pieces[i].y, c.expected[i].y) << c.what << " " << pieces[i].text;
        }
    }
}

TEST(TextLayout, AWordSplitByATagStaysTogether) {
    TextRun bold;
    bold.text = "Hel";
    bold.fontSize = 10;
    bold.bold = true;
    TextRun rest = bold;
    rest.bold = false;
    rest.text = "lo there";
    // "Hel" and "lo" take 30 + 20 = 50 of the 60 pixels and stay on one line, as two pieces
    // because their styles differ. " there" would need 60 more, so it wraps.
    auto pieces = LayOutText({bold, rest}, Area(60, 100), Fixed());
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Hel");
    EXPECT_EQ(pieces[1].text, "lo");
    EXPECT_FLOAT_EQ(pieces[1].y, 0);
    EXPECT_FLOAT_EQ(pieces[1].x, 30);
    EXPECT_EQ(pieces[2].text, "there");
    EXPECT_FLOAT_EQ(pieces[2].y, 20);
}

TEST(TextLayout, SizesScaleWithTheCanvasAndShareABaseline) {
    TextRun small;
    small.text = "a ";
    small.fontSize = 10;
    TextRun big = small;
    big.text = "B";
    big.fontSize = 20;
    TextLayoutRequest r = Area(200, 200);
    // Doubles the sizes to 20 and 40 pixels, so the ascents are 30 and 60 and the small text has
    // to start 30 lower than the big one.
    r.scale = 2;
    auto pieces = LayOutText({small, big}, r, Fixed());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].style.pixelSize, 20);
    EXPECT_EQ(pieces[1].style.pixelSize, 40);
    // Baselines meet: top + ascent is the same for both.
    EXPECT_FLOAT_EQ(pieces[0].y + 30, pieces[1].y + 60);
}

TEST(TextLayout, NothingToShowGivesNoPieces) {
    // Covers both a list without runs and a run without text.
    EXPECT_TRUE(LayOutText({}, Area(100, 100), Fixed()).empty());
    EXPECT_TRUE(LayOutText(Plain(""), Area(100, 100), Fixed()).empty());
}
} // namespace
