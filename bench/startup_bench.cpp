// From exec to the first drawn menu frame, the whole process as a player starts it: its
// libraries loaded, SDL and OpenGL started, the window opened, the data folder and the store,
// the splash, the ads scene and the menu built, the menu drawn, swapped and waited for with
// glFinish (`tarnvale --quit-at-menu`, which leaves out the splash's 1.5 s wait). Timed in
// paired rounds against a bare SDL2 + GL program that opens the same window and draws one
// textured quad (bench/support/bare_window), the two taking turns to go first; the figure is
// the median of the rounds' ratios. Both run on SDL's offscreen video driver (llvmpipe where
// there is no GPU) unless SDL_VIDEODRIVER says otherwise. A first start (empty data folder)
// and a later one (the store an earlier start left) are timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
constexpr int Rounds = 25;

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() /
           ("tarnvale-startup-bench-" + std::to_string(getpid()));
}

// Seconds from spawning the program until it writes its first line (its frame is drawn), or
// nothing when it fails. It is left to quit on its own, untimed; its stderr goes to `log`.
std::optional<double> SecondsToFirstLine(const std::vector<std::string>& command,
                                         const std::filesystem::path& log) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    const auto end = [&] {
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        }
        return std::chrono::steady_clock::now();
    };
    close(pipeEnds[1]);
    std::optional<double> seconds;
    if (spawned == 0) {
        const auto drawn = end();
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            seconds = std::chrono::duration<double>(drawn - start).count();
    }
    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const bool firstStart = state.range(0) == 1;
    // No window on the desktop unless asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path folder = BenchFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path data = folder / "data", log = folder / "stderr.log";
    const std::vector<std::string> game = {TARNVALE_GAME, "--quit-at-menu", "--data-dir",
                                           data.string()};
    const std::vector<std::string> bare = {BARE_WINDOW};
    // A later start finds the store an earlier one left.
    if (!firstStart) SecondsToFirstLine(game, log);
    std::vector<double> gameSeconds, bareSeconds, ratios;
    int round = 0;
    for (auto _ : state) {
        if (firstStart) std::filesystem::remove_all(data);
        std::optional<double> g, b;
        // Each goes first in turn, so a drift in the machine's load weighs on both alike.
        if (round++ % 2 == 0) {
            g = SecondsToFirstLine(game, log);
            b = SecondsToFirstLine(bare, log);
        } else {
            b = SecondsToFirstLine(bare, log);
            g = SecondsToFirstLine(game, log);
        }
        if (!g || !b) {
            const std::string why = "a start failed; its messages are in " + log.string();
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(*g);
        gameSeconds.push_back(*g);
        bareSeconds.push_back(*b);
        ratios.push_back(*g / *b);
    }
    std::filesystem::remove_all(folder);
    state.counters["vs_bare"] = Median(ratios);
    state.counters["game_ms"] = Median(gameSeconds) * 1000;
    state.counters["bare_ms"] = Median(bareSeconds) * 1000;
}
BENCHMARK(BM_StartToFirstMenuFrame)
    ->ArgName("first_start")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(Rounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
