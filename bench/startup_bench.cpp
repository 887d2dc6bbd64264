// From start to the first drawn menu frame, in the process as the app does it: the session
// (data folder, log, preference store, scenes), the splash and the ads scene stepped at 1/60 s
// until the menu is the active scene, then the menu drawn once with the game's OpenGL renderer
// (llvmpipe where there is no GPU) at 1280 x 720 and waited for until it is drawn. The splash
// holds for a fixed 1.5 s of real time; the runner never sleeps, so what is measured is
// everything but that wait. A first start (empty data folder) and a later one (the store the
// first start left) are timed apart. The process's own start (loading its libraries) is not
// in it.
#include "app/AppOptions.hpp"
#include "app/GameSession.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/platform/Screen.hpp"
#include "game/scenes/MenuScene.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
constexpr int Width = 1280, Height = 720;
constexpr float FrameSeconds = 1.0f / 60;
// Far beyond the splash and the ads scene; reaching it means the menu never came.
constexpr int MaxFrames = 600;

std::filesystem::path MakeDataFolder() {
    std::string name = "tarnvale-startup-bench-" + std::to_string(getpid());
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Frames stepped until the menu is active, or -1.
int StepUntilMenu() {
    for (int frames = 1; frames <= MaxFrames; ++frames) {
        Engine::Step(FrameSeconds);
        if (SceneManager::GetActiveScene().name == MenuScene::Name) return frames;
    }
    return -1;
}

// A game started up to its first drawn menu frame; kept alive so that closing it is not timed.
struct StartedGame {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<OffscreenFrame> frame;
    int frames = -1; // stepped until the menu was active; -1 when it never was
};

StartedGame Start(const AppOptions& options) {
    StartedGame game;
    game.session = std::make_unique<GameSession>(options);
    game.frames = StepUntilMenu();
    game.frame = std::make_unique<OffscreenFrame>(Width, Height);
    game.frame->Render();
    game.frame->Finish();
    return game;
}

// Each start as a new process would make it: a clean engine and pictures decoded again.
void PrepareStart(const std::filesystem::path& folder, bool firstStart) {
    Engine::Reset();
    if (firstStart) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    const std::filesystem::path assets = Resources::Root();
    Resources::SetRoot(assets);
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const bool firstStart = state.range(0) == 1;
    const std::filesystem::path folder = MakeDataFolder();
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    options.seed = 1;
    Screen::width = Width;
    Screen::height = Height;
    // A later start finds the store an earlier one left.
    if (!firstStart) Start(options);
    int frames = -1;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareStart(folder, firstStart);
        state.ResumeTiming();

        StartedGame game = Start(options);

        state.PauseTiming();
        frames = game.frames;
        game.frame.reset();
        game.session.reset();
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the menu scene never became active");
            break;
        }
    }
    Engine::Reset();
    std::filesystem::remove_all(folder);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToFirstMenuFrame)
    ->ArgName("first_start")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
