/*
 * Splits a label's text into runs of one look each, ready for drawing. The parser walks the source
 * from one '<' to the next, emits the text before it in the current style, then lets the style
 * stack try the tag. A tag the stack refuses is kept as ordinary text, and neighbouring runs that
 * look alike are joined.
 */
#include "engine/ui/Text.hpp"

#include <charconv>
#include <optional>
#include <string_view>

namespace {
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // Parsing must consume every digit, so "#12345g" is refused rather than read as a shorter
    // number.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 7) return Color::Hex(value);
    // The last two digits are the alpha: #ff000080 gives colour 0xff0000 and alpha 128/255, about
    // 0.5.
    return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

std::optional<int> ParseSize(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses trailing characters ("12px"), numbers too large for an int, zero and negatives.
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0)
        return std::nullopt;
    return value;
}

// The style in force while parsing: tags nest, and each closing tag undoes its own kind.
class StyleStack {
  public:
    // Keeps a reference, so the base run must outlive the stack.
    explicit StyleStack(const TextRun& base_) : base(base_) {}

    // Applies a tag; false when it is not one of ours (it then stays in the text).
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "i") return ++italic, true;
        // A closing tag with nothing open returns false and so stays visible. Each kind is counted
        // apart, so crossed tags such as <b><i></b></i> still work.
        if (tag == "/b") return bold > 0 && (--bold, true);
        if (tag == "/i") return italic > 0 && (--italic, true);
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) {
            auto c = ParseHexColor(tag.substr(6));
            return c && (colors.push_back(*c), true);
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(tag.substr(5));
            return s && (sizes.push_back(*s), true);
        }
        return false;
    }

    TextRun Current() const {
        TextRun run = base;
        run.text.clear();
        // Tags can only add to the base look: inside a label that is bold already, </b> does not
        // make the text plain.
        run.bold = base.bold || bold > 0;
        run.italic = base.italic || italic > 0;
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.fontSize = sizes.back();
        return run;
    }

  private:
    template <class T> static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    const TextRun& base;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        TextRun sameStyle = style;
        // Borrowing the last run's text makes the comparison depend on the look alone.
        sameStyle.text = last.text;
        if (sameStyle == last) {
            last.text += text;
            return;
        }
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}
} // namespace

std::vector<TextRun> ParseRichText(const std::string& source, const TextRun& base) {
    std::vector<TextRun> runs;
    StyleStack style(base);
    std::string_view rest = source;
    while (!rest.empty()) {
        std::size_t open = rest.find('<');
        // The text before the tag goes out first, while the old style is still in force. Without a
        // '<', this takes all that is left.
        Append(runs, style.Current(), rest.substr(0, open));
        if (open == std::string_view::npos) break;
        rest.remove_prefix(open);
        std::size_t close = rest.find('>');
        if (close != std::string_view::npos && style.Apply(rest.substr(1, close - 1))) {
            rest.remove_prefix(close + 1);
        } else {
            // Only the '<' is consumed, so a real tag further on is still found: in "x <y <b>z"
            // the first try reads "y <b" and fails, then <b> is met on its own.
            Append(runs, style.Current(), "<");
            rest.remove_prefix(1);
        }
    }
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    TextRun base;
    base.color = color;
    base.fontSize = fontSize;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        base.text = text;
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{base};
    }
    return ParseRichText(text, base);
}
