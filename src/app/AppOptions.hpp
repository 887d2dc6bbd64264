#pragma once
// The command line of `tarnvale`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string scriptPath;
    std::string dataDir;    // empty: the default data folder
    std::string replayPath; // a replay to watch, or to check headless
    std::string recordDir;  // the bot writes each mission's replay here
    std::optional<std::uint32_t> seed;
    int width = 1280;
    int height = 720;
    int autoplayMissions = 0;
    // The autoplay run's sound, mixed as a player would hear it, into this WAV file.
    std::string soundFile;
    // The ads show as local placeholder frames instead of "no fill".
    bool adPlaceholders = false;
    // The window opens, goes to the home screen without the splash's wait, draws it once and
    // quits once it is on the screen, telling stdout when: a start-up timed from outside.
    bool quitAtMenu = false;
    bool verbose = false; // debug lines in the log too
    bool showVersion = false;
    bool showHelp = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error; // empty when the command line was usable
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
