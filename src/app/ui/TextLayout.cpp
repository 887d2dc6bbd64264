/*
 * Breaks styled runs into words, fills lines with them and then moves the pieces to their final
 * places. SplitWords ties blanks to the word after them, so a wrap can drop them together.
 * LayOutText gathers all lines before it aligns any, as alignment needs the total height and each
 * line's finished width.
 */
#include "app/ui/TextLayout.hpp"

#include <algorithm>

namespace {
struct Word {
    std::string spaceBefore; // the blanks that separate it from the word before
    std::string text;
    TextStyle style;
    Color color;
    bool lineBreakBefore = false;
};

std::vector<Word> SplitWords(const std::vector<TextRun>& runs, float scale) {
    std::vector<Word> words;
    // Kept outside the run loop so that blanks ending one run still separate it from the next
    // run's first word. Blanks before a newline or at the very end are dropped.
    std::string pendingSpace;
    for (const TextRun& run : runs) {
        TextStyle style{std::max(1, Mathf::RoundToInt(static_cast<float>(run.fontSize) * scale)),
                        run.bold, run.italic};
        std::size_t i = 0;
        while (i < run.text.size()) {
            char c = run.text[i];
            if (c == '\n') {
                words.push_back({"", "", style, run.color, true});
                pendingSpace.clear();
                ++i;
                continue;
            }
            if (c == ' ' || c == '\t') {
                pendingSpace += ' ';
                ++i;
                continue;
            }
            std::size_t end = run.text.find_first_of(" \t\n", i);
            if (end == std::string::npos) end = run.text.size();
            words.push_back({pendingSpace, run.text.substr(i, end - i), style, run.color, false});
            pendingSpace.clear();
            i = end;
        }
    }
    return words;
}

struct Line {
    std::vector<TextPiece> pieces;
    float width = 0, height = 0, ascent = 0;
};
} // namespace

std::vector<TextPiece> LayOutText(const std::vector<TextRun>& runs,
                                  const TextLayoutRequest& request, const TextMetrics& metrics) {
    std::vector<Line> lines(1);
    auto place = [&](const Word& w, bool withSpace) {
        Line& line = lines.back();
        std::string text = withSpace ? w.spaceBefore + w.text : w.text;
        float width = metrics.width(text, w.style);
        line.pieces.push_back({text, w.style, w.color, line.width, 0, width});
        line.width += width;
    };
    auto grow = [&](const TextStyle& style) {
        Line& line = lines.back();
        // Spacing scales the height but not the ascent, so extra room falls below the text.
        line.height = std::max(line.height, metrics.lineHeight(style) * request.lineSpacing);
        line.ascent = std::max(line.ascent, metrics.ascent(style));
    };
    for (const Word& w : SplitWords(runs, request.scale)) {
        if (w.lineBreakBefore) {
            grow(w.style);
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        bool first = line.pieces.empty();
        float needed = metrics.width(first ? w.text : w.spaceBefore + w.text, w.style);
        // A word longer than the whole line still gets a line of its own; a word that goes on
        // from the previous run (a tag inside it) stays with it.
        bool glued = w.spaceBefore.empty();
        // With a width of 100 a line may reach 100.5 before it wraps. The new line starts without
        // the word's blanks, and the reference to the old line must not be used once lines has
        // grown.
        if (!first && !glued && request.areaWidth > 0 &&
            line.width + needed > request.areaWidth + 0.5f) {
            lines.emplace_back();
            first = true;
        }
        place(w, !first);
        grow(w.style);
    }
    // Empty lines (from "\n\n") keep the height of the text around them.
    float fallbackHeight = 0;
    for (const Line& l : lines)
        fallbackHeight = std::max(fallbackHeight, l.height);
    float total = 0;
    for (Line& l : lines) {
        // A line closed by a newline took its height from that newline's style, so this serves a
        // last line left empty after a closing newline: "a\n" counts as two lines of equal height.
        if (l.height == 0) l.height = fallbackHeight;
        total += l.height;
    }
    if (lines.size() == 1 && lines[0].pieces.empty()) return {};

    Vector2 fraction = AnchorFractions(request.alignment);
    // Text taller than its area sticks out: a fraction of 0.5, an area of 100 and a total of 140
    // start at -20, with 20 over at both ends.
    float y = (request.areaHeight - total) * fraction.y;
    std::vector<TextPiece> out;
    for (Line& l : lines) {
        float x = (request.areaWidth - l.width) * fraction.x;
        for (TextPiece& p : l.pieces) {
            p.x += x;
            // Pieces of different sizes share one baseline.
            p.y = y + l.ascent - metrics.ascent(p.style);
            out.push_back(std::move(p));
        }
        y += l.height;
    }
    return out;
}
