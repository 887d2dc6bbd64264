/*
 * Turns the text of a script into commands and errors, one line at a time. ParseScript cuts off a
 * line, drops its comment, splits off the first word and hands both parts to a LineParser, which
 * fills one ScriptCommand or returns an error text. A bad line does not stop the parse, so one
 * pass gathers the errors of the whole script. The helpers pass views into the caller's text,
 * while the finished commands hold their own strings.
 */
#include "app/headless/ScriptParser.hpp"

#include "engine/core/FloatChars.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace {
// The carriage return is here so that lines ending in CR LF parse like those ending in LF.
constexpr std::string_view Spaces = " \t\r";

std::string_view Trim(std::string_view s) {
    auto first = s.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(Spaces);
    return s.substr(first, last - first + 1);
}

// A `#` opens a comment at the start of a line or after a space, outside double quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Quotes toggle wherever they stand, so an unclosed one keeps a later # on that line from
        // opening a comment.
        if (line[i] == '"') quoted = !quoted;
        // This is what lets a match index through: in "click Play#2" the # follows a letter and
        // stays, while in "click Play #2" it opens a comment.
        bool afterSpace = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        if (line[i] == '#' && !quoted && afterSpace) return line.substr(0, i);
    }
    return line;
}

// The first word and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
    s = Trim(s);
    auto end = s.find_first_of(Spaces);
    if (end == std::string_view::npos) return {s, {}};
    return {s.substr(0, end), Trim(s.substr(end))};
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    // SplitWord gives an empty word once nothing is left, which ends the loop. Both parts are
    // computed from the old rest before either is assigned.
    for (auto [word, rest] = SplitWord(s); !word.empty(); std::tie(word, rest) = SplitWord(rest))
        words.push_back(word);
    return words;
}

std::string Unquote(std::string_view s) {
    // Strips one pair around the whole text. Quotes inside stay, and a lone quote character is too
    // short to count as a pair.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

template <class T> std::optional<T> Number(std::string_view s) {
    if constexpr (std::is_same_v<T, float>) {
        std::optional<float> value = FloatChars::Parse(s);
        // Infinity and NaN are refused here, so the range checks of the callers need not handle
        // them; NaN would slip past a test such as "*s <= 0".
        return value && std::isfinite(*value) ? value : std::nullopt;
    } else {
        T value{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The number must fill the whole text: "12x" stops early and is refused, as are an empty
        // text and a value too large for the type.
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return value;
    }
}

// Splits a trailing "#K" off a name or text.
std::optional<std::string> TakeMatchIndex(std::string_view& s, int& index) {
    // The result is an error text; nothing means success, whether or not an index was found.
    // "Play#2" leaves "Play" and index 2. In a quoted "Play #2" the closing quote follows the
    // digit, so no number is read and the text stays whole.
    auto hash = s.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == s.size()) return std::nullopt;
    auto k = Number<int>(s.substr(hash + 1));
    if (!k) return std::nullopt;
    // Only a negative number is an error; anything after the # that is not a number leaves it as
    // part of the name.
    if (*k < 0) return "a match index counts from 0";
    index = *k;
    s = s.substr(0, hash);
    return std::nullopt;
}

// Parses the arguments of one line into the command it was given. On an error the command may be
// partly filled, so it is to be used only when Parse returns an empty text. It holds views and a
// reference, so the script text and the command must outlive it.
class LineParser {
  public:
    LineParser(std::string_view first, std::string_view others, ScriptCommand& command)
        : word(first), rest(others), c(command) {}

    // An empty result means the line is good.
    std::string Parse() {
        // Commands without arguments share one table, built on first use, and one check that
        // nothing follows.
        static const std::map<std::string_view, CommandKind> plain = {
            {"prefs", CommandKind::Prefs},
            {"dump", CommandKind::Dump},
            {"scene", CommandKind::Scene},
            {"timescale", CommandKind::Timescale},
            {"log", CommandKind::Log},
            {"ads", CommandKind::Ads},
            {"analytics", CommandKind::Analytics},
            {"view", CommandKind::View},
            {"quit", CommandKind::Quit},
        };
        if (auto it = plain.find(word); it != plain.end()) {
            c.kind = it->second;
            return rest.empty() ? "" : std::string(word) + " takes nothing after it";
        }
        if (word == "frames") return ParseFrames();
        if (word == "wait") return ParseWait();
        if (word == "click") return ParseClick(CommandKind::Click);
        if (word == "click-text") return ParseClick(CommandKind::ClickText);
        if (word == "drag") return ParseDrag();
        if (word == "press") return ParseKey(CommandKind::Press);
        if (word == "release") return ParseKey(CommandKind::Release);
        if (word == "tap") return ParseKey(CommandKind::Tap);
        if (word == "key-layout") return ParseOneWord(CommandKind::KeyLayout, "a layout name");
        if (word == "pad") return ParseOneWord(CommandKind::PadTap, "a button name");
        if (word == "pad-press") return ParseOneWord(CommandKind::PadPress, "a button name");
        if (word == "pad-release") return ParseOneWord(CommandKind::PadRelease, "a button name");
        if (word == "pad-axis") return ParsePadAxis();
        if (word == "axis") return ParseAxis();
        if (word == "kill") return ParseKill();
        if (word == "hurt") return ParseHurt();
        if (word == "pref") return ParsePref();
        if (word == "expect-text") return ParseExpect(CommandKind::ExpectText);
        if (word == "expect-no-text") return ParseExpect(CommandKind::ExpectNoText);
        if (word == "shot") return ParseShot();
        return "unknown command " + std::string(word);
    }

  private:
    std::string ParseFrames() {
        c.kind = CommandKind::Frames;
        auto n = Number<int>(rest);
        if (!n || *n < 1) return "frames needs a number of frames (1 or more)";
        if (*n > MostFrames)
            return "frames takes at most " + std::to_string(MostFrames) + " frames";
        c.count = *n;
        return "";
    }
    std::string ParseWait() {
        c.kind = CommandKind::Wait;
        auto s = Number<float>(rest);
        if (!s || *s <= 0) return "wait needs a number of seconds above 0";
        if (*s > MostWaitSeconds)
            return "wait takes at most " + std::to_string(MostWaitSeconds) + " seconds";
        c.amount = *s;
        return "";
    }
    std::string ParseClick(CommandKind kind) {
        c.kind = kind;
        std::string_view target = rest;
        if (auto error = TakeMatchIndex(target, c.matchIndex)) return *error;
        if (kind == CommandKind::Click) {
            // Counted after the index is cut off. A name with a space in it is refused, while
            // click-text accepts one.
            if (target.empty() || Words(target).size() != 1) return "click needs one object name";
            c.subject = std::string(target);
        } else {
            if (target.empty()) return "click-text needs a text";
            // The index is already gone, so it belongs after the closing quote: "Play now"#1 gives
            // the text Play now and index 1.
            c.subject = Unquote(target);
        }
        return "";
    }
    std::string ParseDrag() {
        c.kind = CommandKind::Drag;
        auto words = Words(rest);
        if (words.size() != 3) return "drag needs an object name and two pixel distances";
        // The index is taken from the first word only: "drag List#1 0 -200" gives List, index 1,
        // dx 0 and dy -200.
        std::string_view target = words[0];
        if (auto error = TakeMatchIndex(target, c.matchIndex)) return *error;
        auto dx = Number<float>(words[1]), dy = Number<float>(words[2]);
        if (!dx || !dy) return "drag needs two pixel distances";
        c.subject = std::string(target);
        c.dx = *dx;
        c.dy = *dy;
        return "";
    }
    std::string ParseKey(CommandKind kind) {
        c.kind = kind;
        if (rest.empty()) return std::string(word) + " needs a key name";
        // Takes the rest of the line whole, so a key name may contain spaces.
        c.subject = std::string(rest);
        return "";
    }
    std::string ParseOneWord(CommandKind kind, const char* what) {
        c.kind = kind;
        if (Words(rest).size() != 1) return std::string(word) + " needs " + what;
        c.subject = std::string(rest);
        return "";
    }
    std::string ParsePadAxis() {
        c.kind = CommandKind::PadAxis;
        auto words = Words(rest);
        // A wrong number of words and a bad number both end up as no value and share one message.
        auto value = words.size() == 2 ? Number<float>(words[1]) : std::nullopt;
        if (!value) return "pad-axis needs an axis name and a value";
        c.subject = std::string(words[0]);
        c.amount = *value;
        return "";
    }
    std::string ParseAxis() {
        c.kind = CommandKind::Axis;
        // Axis names may hold spaces ("Mouse X"): the value is the last word.
        auto lastSpace = rest.find_last_of(Spaces);
        if (lastSpace == std::string_view::npos) return "axis needs a name and a value";
        // The rest was trimmed, so a word does follow its last space: "axis Mouse X 0.5" splits
        // into "Mouse X" and 0.5.
        auto value = Number<float>(rest.substr(lastSpace + 1));
        if (!value) return "axis needs a number as its value";
        c.subject = std::string(Trim(rest.substr(0, lastSpace)));
        c.amount = *value;
        return "";
    }
    std::string ParseKill() {
        c.kind = CommandKind::Kill;
        for (std::string_view w : Words(rest)) {
            // An unknown word also lands on the headshot flag, but the check below refuses it
            // before the flag is set. That check finds a repeated word by its flag being set
            // already.
            bool& flag = w == "good" ? c.good : c.headshot;
            if ((w != "good" && w != "headshot") || flag)
                return "kill takes only the words good and headshot, each once";
            flag = true;
        }
        return "";
    }
    std::string ParseHurt() {
        c.kind = CommandKind::Hurt;
        auto amount = Number<float>(rest);
        if (!amount || *amount <= 0) return "hurt needs an amount above 0";
        c.amount = *amount;
        return "";
    }
    std::string ParsePref() {
        // Words are split off one by one instead of all at once, so that a string value keeps its
        // inner spaces: "pref set name string two words" stores "two words".
        auto [action, args] = SplitWord(rest);
        auto [key, more] = SplitWord(args);
        if (key.empty()) return "pref needs get, set or del and a key";
        c.subject = std::string(key);
        if (action == "get" || action == "del") {
            c.kind = action == "get" ? CommandKind::PrefGet : CommandKind::PrefDel;
            return more.empty() ? "" : "pref " + std::string(action) + " takes one key";
        }
        if (action != "set") return "pref needs get, set or del";
        c.kind = CommandKind::PrefSet;
        auto [type, value] = SplitWord(more);
        if (type == "string") {
            // An absent value is accepted here and stores an empty string; the number types refuse
            // one.
            c.value = Unquote(value);
        } else if (type == "int") {
            auto v = Number<std::int32_t>(value);
            if (!v) return "pref set int needs a 32-bit whole number";
            c.value = *v;
        } else if (type == "float") {
            auto v = Number<float>(value);
            if (!v) return "pref set float needs a number";
            c.value = *v;
        } else {
            return "pref set needs a type: int, float or string";
        }
        return "";
    }
    std::string ParseExpect(CommandKind kind) {
        c.kind = kind;
        if (rest.empty()) return std::string(word) + " needs a text";
        c.subject = Unquote(rest);
        return "";
    }
    std::string ParseShot() {
        c.kind = CommandKind::Shot;
        if (rest.empty()) return "shot needs a file name";
        c.subject = Unquote(rest);
        return "";
    }

    // Both are views into the script's text, already trimmed by SplitWord, with the comment
    // removed.
    std::string_view word, rest;
    ScriptCommand& c;
};
} // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int number = 0;
    // The second condition lets an empty script through once, as a single blank line. A newline at
    // the very end adds no further line.
    while (!text.empty() || number == 0) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so commands and errors carry the
        // line's place in the script, from 1.
        ++number;
        auto [word, rest] = SplitWord(WithoutComment(line));
        if (word.empty()) continue;
        ScriptCommand command;
        command.line = number;
        // On an error the half-filled command is dropped and only its line number and message are
        // kept.
        if (std::string error = LineParser(word, rest, command).Parse(); !error.empty())
            script.errors.push_back({number, error});
        else
            script.commands.push_back(std::move(command));
    }
    return script;
}
