// Replays: how big a replay file is per minute of play, and how fast a replay plays back
// headless against the headless game itself, each as wall time per second of game time
// (every frame stepped counts, the menus' and start-up's as well as the missions').
#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/autoplay/Autoplayer.hpp"
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayPlayback.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Both the number of missions the bot is asked to play and the number of replays BM_ReplayPlayback
// insists on, so the two stay in step.
constexpr int Missions = 3;

// Puts the shared engine, event, input and screen state back between runs. Callers let their
// GameSession go out of scope first, so it is never torn down on an engine already reset.
void Clean() {
    Engine::Reset();
    EventSystem::Reset();
    Input::ResetAll();
    Screen::width = 1280;
    Screen::height = 720;
}

// Frames stepped, whoever steps them.
std::int64_t& FramesStepped() {
    static std::int64_t frames = 0;
    // Registered once, on the first call: frames stepped before that are not counted. The count
    // never goes back to zero, so callers read it before and after a run and take the difference.
    static const auto hook = Engine::AddFrameHook(FramePhase::Begin, [] { ++frames; });
    (void)hook;
    return frames;
}

fs::path FreshFolder() {
    // mkdtemp overwrites the six X's in place and creates the folder, hence a writable string and
    // not a constant. Whoever calls this removes the folder.
    std::string pattern = (fs::temp_directory_path() / "tarnvale-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The bot's missions; with `record`, their replays are written there.
void PlayBot(const fs::path& data, const fs::path& record) {
    AppOptions options;
    options.headless = true;
    options.seed = 11;
    options.dataDir = data.string();
    options.recordDir = record.string();
    {
        // The inner block ends the bot and the session before Clean runs, and before
        // RecordedMissions reads the replay files.
        GameSession session(options);
        std::ostringstream report;
        Autoplayer bot(report, Missions);
        while (bot.Tick() == Autoplayer::Progress::Playing)
            Engine::Step(PlayStepSeconds);
    }
    Clean();
}

// Played and read once, on the first call, then shared by the playback and file benchmarks. Both
// call it ahead of their timed loop, so the recording is not measured.
const std::vector<Replay>& RecordedMissions() {
    static const std::vector<Replay> missions = [] {
        const fs::path folder = FreshFolder();
        PlayBot(folder / "data", folder / "replays");
        std::vector<Replay> read;
        // A file that does not load is left out, so the list can be shorter than Missions.
        // Directory order is unspecified, so the replays need not be in the order played.
        for (const auto& entry : fs::directory_iterator(folder / "replays"))
            if (ReadReplay r = LoadReplay(entry.path(), TARNVALE_VERSION); r.replay)
                read.push_back(std::move(*r.replay));
        fs::remove_all(folder);
        return read;
    }();
    return missions;
}

// Two views of one speed: 60 game seconds played in 2 s of wall time give 33.3 ms per game second
// and 30 game seconds per second.
void Report(benchmark::State& state, double wallSeconds, std::int64_t frames) {
    const double gameSeconds = static_cast<double>(frames) * PlayStepSeconds;
    state.counters["ms_per_game_s"] = wallSeconds * 1000 / gameSeconds;
    state.counters["game_s_per_s"] = gameSeconds / wallSeconds;
}

void BM_HeadlessBot(benchmark::State& state) {
    double wall = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // A new data folder for each iteration, so nothing saved by one run is there for the next.
        // Making and removing it stays outside the wall time that the counters use.
        const fs::path folder = FreshFolder();
        const std::int64_t before = FramesStepped();
        const auto start = std::chrono::steady_clock::now();
        PlayBot(folder / "data", {});
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += FramesStepped() - before;
        fs::remove_all(folder);
    }
    Report(state, wall, frames);
}
BENCHMARK(BM_HeadlessBot)->Unit(benchmark::kMillisecond);

void BM_ReplayPlayback(benchmark::State& state) {
    const std::vector<Replay>& missions = RecordedMissions();
    // An error set before the loop keeps the loop from running at all.
    if (missions.size() != Missions) state.SkipWithError("the bot's missions were not recorded");
    double wall = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::int64_t before = FramesStepped();
        const auto start = std::chrono::steady_clock::now();
        for (const Replay& replay : missions) {
            {
                AppOptions options;
                options.headless = true;
                GameSession session(options, replay);
                ReplayPlayback playback(replay);
                if (!playback.Begin().empty()) state.SkipWithError("a replay did not start");
                // The body is empty because StepFrame does the work and returns false at the end;
                // the frame hook does the counting.
                while (playback.StepFrame()) {
                }
                if (!playback.EndMatches()) state.SkipWithError("a replay parted from its game");
            }
            // Inside the timed stretch, as it is in PlayBot, so both sides of the comparison pay
            // for it.
            Clean();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += FramesStepped() - before;
    }
    Report(state, wall, frames);
}
BENCHMARK(BM_ReplayPlayback)->Unit(benchmark::kMillisecond);

// Writing the missions' files; their size over the minutes they hold, and what of it is the
// start (stored state, generator) that every file has whatever its length.
void BM_ReplayFile(benchmark::State& state) {
    const std::vector<Replay>& missions = RecordedMissions();
    double bytes = 0, startBytes = 0, minutes = 0;
    for (const Replay& replay : missions) {
        bytes += static_cast<double>(EncodeReplay(replay).size());
        // A copy without frames and digests encodes to the fixed part alone. With 90,000 bytes in
        // all, 30,000 of them starts, over 6 minutes, the figures are 15,000 bytes per minute,
        // 10,000 of them play.
        Replay start = replay;
        start.frames.clear();
        start.digests.clear();
        startBytes += static_cast<double>(EncodeReplay(start).size());
        minutes += replay.Seconds() / 60;
    }
    for (auto _ : state)
        for (const Replay& replay : missions)
            benchmark::DoNotOptimize(EncodeReplay(replay));
    state.counters["bytes_per_minute"] = minutes > 0 ? bytes / minutes : 0;
    state.counters["play_bytes_per_minute"] = minutes > 0 ? (bytes - startBytes) / minutes : 0;
    state.counters["start_bytes"] = startBytes / static_cast<double>(missions.size());
}
BENCHMARK(BM_ReplayFile)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
