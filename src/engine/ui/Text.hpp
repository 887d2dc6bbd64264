#pragma once
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <string>
#include <vector>

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A stretch of text in one look. A run may hold line breaks.
struct TextRun {
    std::string text;
    Color color;
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// A label. With rich text on, <b>, <i>, <color=#RRGGBB> (or #RRGGBBAA) and <size=N> style
// parts of it; a tag that is not understood stays in the text as written.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    bool supportRichText = true;
    float lineSpacing = 1;

    // The text split into runs for drawing, tags removed.
    std::vector<TextRun> Runs() const;
};

// Parses the rich-text subset; base is the look outside any tag.
std::vector<TextRun> ParseRichText(const std::string& source, const TextRun& base);
