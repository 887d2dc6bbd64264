/*
 * Checks how marked-up text is split into styled runs, first through the parser alone with a table
 * of sources, then through a text element. Tags that are understood vanish and change the style of
 * what they enclose; anything else stays in the text as written.
 */
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace {
const Color kBase = Color::white();
// Both colours must be defined above the case table, which copies them while it is being
// initialised.
const Color kRed = Color::Hex(0xff0000);

// The defaults equal the base style given to the parser, so a case spells out only what its tags
// change.
TextRun Styled(std::string text, Color color = kBase, int size = 20, bool bold = false) {
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    run.fontSize = size;
    run.bold = bold;
    return run;
}

struct RichCase {
    const char* name;
    const char* source;
    // Nested tags add up: the b inside the size tag is 40 high and still red. Empty source gives
    // no run at all, not one empty run.
    std::vector<TextRun> runs;
};

const RichCase kRichCases[] = {
    {"plain", "Enemy Kills: 3", {Styled("Enemy Kills: 3")}},
    {"bold part", "a<b>b</b>c", {Styled("a"), Styled("b", kBase, 20, true), Styled("c")}},
    {"colour", "<color=#FF0000>red</color> text", {Styled("red", kRed), Styled(" text")}},
    {"colour with alpha",
     "<color=#FF000080>x</color>",
     {Styled("x", Color::Hex(0xff0000, 128 / 255.0f))}},
    {"size nested in colour",
     "<color=#FF0000>a<size=40>b</size></color>",
     {Styled("a", kRed), Styled("b", kRed, 40)}},
    {"unknown tag stays", "1 <u>2</u>", {Styled("1 <u>2</u>")}},
    {"bad colour stays", "<color=red>x</color>", {Styled("<color=red>x</color>")}},
    {"closing without opening stays", "x</b>", {Styled("x</b>")}},
    {"unclosed angle", "a < b", {Styled("a < b")}},
    {"line breaks kept",
     "Completed\n<b>33%</b>",
     {Styled("Completed\n"), Styled("33%", kBase, 20, true)}},
    {"empty", "", {}},
};

class RichText : public ::testing::TestWithParam<RichCase> {};
} // namespace

TEST_P(RichText, SplitsIntoStyledRuns) {
    const RichCase& c = GetParam();
    EXPECT_EQ(ParseRichText(c.source, Styled("")), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, RichText, ::testing::ValuesIn(kRichCases), [](const auto& test) {
    std::string name = test.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(TextRuns, PlainTextKeepsTagsAndBoldStyleAppliesThroughout) {
    Text label;
    label.text = "<b>x</b>";
    label.fontSize = 20;
    label.fontStyle = FontStyle::Bold;
    EXPECT_EQ(label.Runs(), std::vector<TextRun>{Styled("x", kBase, 20, true)});
    label.supportRichText = false;
    EXPECT_EQ(label.Runs(), std::vector<TextRun>{Styled("<b>x</b>", kBase, 20, true)});
}
