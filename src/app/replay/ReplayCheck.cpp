/*
 * Plays a recorded mission through a GameSession and judges whether play went as recorded. The
 * replay must load and playback must begin, or it stops with 1 and a message on the error stream.
 * After the last step it prints the result, the end digest and what went wrong, and the exit
 * status is 0 only when nothing did.
 */
#include "app/replay/ReplayCheck.hpp"

#include "app/GameSession.hpp"
#include "app/autoplay/AutoplayReport.hpp"
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayPlayback.hpp"
#include "engine/platform/Screen.hpp"
#include "game/mission/PlayerWonHandler.hpp"

#include <cstdio>
#include <iostream>

namespace {
std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}
} // namespace

int RunReplayCheck(const AppOptions& options) {
    const ReadReplay read = LoadReplay(options.replayPath, TARNVALE_VERSION);
    if (!read.replay) {
        std::cerr << "tarnvale: " << read.problem << '\n';
        return 1;
    }
    const Replay& replay = *read.replay;
    // The taps were aimed at a screen of this size, so it is set before the session is built.
    Screen::width = replay.screenWidth;
    Screen::height = replay.screenHeight;
    GameSession session(options, replay);
    ReplayPlayback playback(replay);
    if (std::string problem = playback.Begin(); !problem.empty()) {
        std::cerr << "tarnvale: cannot play the replay " << options.replayPath << ": " << problem
                  << '\n';
        return 1;
    }
    // The body is empty because StepFrame does the work and tells whether to go on.
    while (playback.StepFrame()) {
    }
    const PlayerWonHandler* result = PlayerWonHandler::Instance.get();
    if (result && result->IsShowingResult()) {
        MissionReport line = ReportOf(*result, LevelOfScene(replay.level));
        line.number = 1;
        std::cout << line.Line() << '\n';
    } else {
        std::cout << "mission 1: level " << LevelOfScene(replay.level)
                  << " left before its result\n";
    }
    std::cout << "end state " << Hex(playback.EndDigest()) << '\n';
    int status = 0;
    if (!playback.Done()) {
        std::cout << "the game quit after " << playback.FrameIndex() << " of "
                  << replay.frames.size() << " frames\n";
        status = 1;
    }
    if (playback.FirstPartedSecond()) {
        std::cout << "play parted from the recording at second " << *playback.FirstPartedSecond()
                  << '\n';
        // A parted second already says where play went astray, so the end states are compared only
        // when no second parted and every frame was played.
        status = 1;
    } else if (playback.Done() && !playback.EndMatches()) {
        std::cout << "the end state differs from the recorded " << Hex(replay.endDigest) << '\n';
        status = 1;
    }
    session.Quit();
    return status;
}
