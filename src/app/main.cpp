#include "app/AppOptions.hpp"
#include "app/GameSession.hpp"
#include "app/autoplay/AutoplayApp.hpp"
#include "app/headless/HeadlessApp.hpp"
#include "app/replay/ReplayCheck.hpp"
#include "app/window/GameWindow.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Settings.hpp"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {
// Apart from a failure (1) and a bad command line (2), so a launcher can tell it.
constexpr int DataFolderInUseStatus = 3;
} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f) a write fails with EFBIG and takes the could-not-save
    // path, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    {
        CapturingLogSink settingsProblems;
        args = Settings::Current().ApplyCommandLine(args);
        if (!settingsProblems.lines.empty()) {
            for (const LogLine& line : settingsProblems.lines)
                std::fprintf(stderr, "tarnvale: %s\n", line.text.c_str());
            return 2;
        }
    }
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tarnvale: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    Debug::verbose = options.verbose;
    if (options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("tarnvale %s\n", TARNVALE_VERSION);
        return 0;
    }
    try {
        if (options.autoplayMissions > 0) return RunAutoplay(options);
        if (options.headless && !options.replayPath.empty()) return RunReplayCheck(options);
        if (options.headless) return RunHeadlessScript(options);
        return RunGameWindow(options);
    } catch (const DataFolderInUse& e) {
        std::fprintf(stderr, "tarnvale: %s\n", e.what());
        return DataFolderInUseStatus;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnvale: %s\n", e.what());
        return 1;
    }
}
