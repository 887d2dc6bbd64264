/*
 * Turns the program's arguments into a ParsedOptions and supplies the help text. One pass over the
 * arguments fills the options, an option with a value also consuming the argument after it. The
 * rules between options are checked only after that pass, so the order on the command line doesn't
 * matter to them. The first problem found ends the parsing with a message in error, and the
 * options then hold whatever had been read by that point.
 */
#include "app/AppOptions.hpp"

#include <charconv>

namespace {
// Succeeds only when from_chars used up the whole text, so "12x", " 12", "+12" and an empty text
// are refused, as is a number too large for T. On "12x" out has already been set to 12, so callers
// must go by the result.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "1280x720" splits at the first x into 1280 and 720; in "640x480x2" the second part is "480x2",
// which ParseNumber refuses. Width and height are written only once both numbers pass, so a
// refused size leaves the old ones.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}
} // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i on to the value so that the loop doesn't read it as an option; null when the
        // arguments have run out. The value isn't looked at, so "--script --verbose" takes
        // "--verbose" as the file.
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--ad-placeholders") {
            o.adPlaceholders = true;
        } else if (arg == "--quit-at-menu") {
            o.quitAtMenu = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--script") {
            const std::string* v = value();
            if (!v) return fail("--script needs a file");
            o.scriptPath = *v;
        } else if (arg == "--replay") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--replay needs a file");
            o.replayPath = *v;
        } else if (arg == "--record") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--record needs a folder");
            o.recordDir = *v;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (arg == "--seed") {
            const std::string* v = value();
            // Parsed into a local so that o.seed stays unset unless a seed was given; 0 counts as
            // a given seed.
            std::uint32_t seed = 0;
            if (!v || !ParseNumber(*v, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--size") {
            const std::string* v = value();
            if (!v || !ParseSize(*v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT, each 16 to 8192 pixels");
        } else if (arg == "--sound-file") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--sound-file needs a file");
            o.soundFile = *v;
        } else if (arg == "--autoplay") {
            const std::string* v = value();
            // Counts below 1 are refused, which lets the checks after the loop take 0 to mean that
            // --autoplay wasn't given.
            if (!v || !ParseNumber(*v, o.autoplayMissions) || o.autoplayMissions < 1)
                return fail("--autoplay needs a number of missions");
        } else {
            return fail("unknown option " + arg);
        }
    }
    if (o.headless && o.scriptPath.empty() && o.autoplayMissions == 0 && o.replayPath.empty())
        return fail("--headless needs --script FILE, --replay FILE or --autoplay N");
    if (!o.soundFile.empty() && o.autoplayMissions == 0)
        return fail("--sound-file records an --autoplay run");
    // Each test adds 0 or 1: --script with --replay makes 2 and is refused, one alone makes 1.
    if ((!o.scriptPath.empty()) + (o.autoplayMissions > 0) + (!o.replayPath.empty()) > 1)
        return fail("--script, --replay and --autoplay cannot be used together");
    if (o.quitAtMenu && (o.headless || o.autoplayMissions > 0 || !o.replayPath.empty()))
        return fail("--quit-at-menu goes with the window alone");
    if (!o.recordDir.empty() && o.autoplayMissions == 0)
        return fail("--record goes with --autoplay N");
    return parsed;
}

std::string UsageText() {
    // The default size repeats the initial width and height in AppOptions and has to change along
    // with them.
    return "Usage: tarnvale [options]\n"
           "  (no options)           play in a window\n"
           "  --headless --script F  run the script F without a window\n"
           "  --autoplay N           a bot plays N missions and reports each\n"
           "  --record DIR           with --autoplay: write each mission's replay into DIR\n"
           "  --replay F             watch the replay F (with --headless: check it, print its\n"
           "                         result and the end state's fingerprint)\n"
           "  --sound-file FILE      with --autoplay: record the game's sound to FILE (WAV)\n"
           "  --data-dir DIR         keep saved data and logs in DIR\n"
           "  --seed N               make the run reproducible\n"
           "  --size WxH             window / screenshot size in pixels (default 1280x720)\n"
           "  --verbose              debug lines in the log too\n"
           "  --quit-at-menu         skip the splash's wait, draw the home screen once, print\n"
           "                         \"menu drawn\" and quit (to time the start)\n"
           "  --ad-placeholders      show placeholder frames for ads instead of \"no fill\"\n"
           "  --version              print the version\n"
           "  --help                 print this help\n"
           "Addresses and identifiers (each takes a value):\n"
           "  --support-email, --privacy-url, --store-host, --app-id, --developer-id\n";
}
