// What a frame costs the GPU renderer (Mesa's llvmpipe where there is no GPU), always against
// the least a frame can cost on the same context: one bare full-screen textured quad. The two
// are drawn in turn, round by round, and each figure is the median of the rounds' ratios, so
// a neighbour's build slows both sides of a pair alike.
//
// - BM_LevelFrameAgainstQuad: the campaign's busiest level held still (HUD, every enemy alive,
//   the damage tint on) at 1280 x 720, 1920 x 1080 and 3840 x 2160.
// - BM_LivePlay: the same level played: entered from the menu with every frame drawn (the
//   loading cover, the briefing), then every enemy let in at once while the player turns and
//   fires; the median, 99th percentile and worst frame, the worst of the first second and of
//   the rest against the median (by wall and by CPU time; the driver's shader cache is off,
//   as on a first run).
// - BM_StillScreen: the home screen, a level's briefing and the pause popup left untouched,
//   paced as the window paces them; the share of a core they take.
// - BM_HomeScreenFrame: the home screen.
//
// Both paired figures carry the llvmpipe thread count in their name: ./benchmark runs them
// again with LP_NUM_THREADS=1, where the process's CPU time is the steadier figure.
#include "app/render/OffscreenFrame.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Input.hpp"
#include "support/BareQuad.hpp"
#include "support/BusiestLevel.hpp"
#include "support/FrameClock.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {
using BusiestLevel::Frame;
constexpr const char* QuadPicture = "Menu/Background";

// Frames drawn before any is timed: the driver compiles its shaders on their first draws.
void WarmUp(OffscreenFrame& frame, BareQuad& quad) {
    for (int i = 0; i < 3; ++i) {
        frame.Render();
        quad.Draw(frame.width(), frame.height());
    }
    frame.Finish();
}

Elapsed QuadFrames(OffscreenFrame& frame, BareQuad& quad, int count) {
    return Measure([&] {
        for (int i = 0; i < count; ++i) {
            quad.Draw(frame.width(), frame.height());
            frame.Finish();
        }
    });
}

// The rounds' ratios of one side to the quad.
struct Pairs {
    std::vector<double> wall, cpu, quad;
    void Add(Elapsed side, Elapsed bare, int quadFrames) {
        wall.push_back(side.wall / bare.wall);
        cpu.push_back(side.cpu / bare.cpu);
        quad.push_back(bare.wall / quadFrames);
    }
    void Report(benchmark::State& state) const {
        state.counters["vs_quad"] = Median(wall);
        state.counters["cpu_vs_quad"] = Median(cpu);
        state.counters["quad_ms"] = Median(quad) * 1e3;
    }
};

// One iteration is one round: a few level frames, then as many quad frames.
void BM_LevelFrameAgainstQuad(benchmark::State& state) {
    constexpr int FramesPerRound = 4;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int alive = BusiestLevel::EnterFullJustHit(width, height);
    if (alive == 0) state.SkipWithError("no enemy came in");
    OffscreenFrame frame(width, height);
    BareQuad quad(QuadPicture);
    WarmUp(frame, quad);
    Pairs pairs;
    for (auto _ : state) {
        const Elapsed level = Measure([&] {
            for (int i = 0; i < FramesPerRound; ++i) {
                frame.Render();
                frame.Finish();
            }
        });
        pairs.Add(level, QuadFrames(frame, quad, FramesPerRound), FramesPerRound);
        state.SetIterationTime(level.wall / FramesPerRound);
    }
    pairs.Report(state);
    state.counters["enemies"] = alive;
    state.counters["parts"] = static_cast<double>(frame.frame().world()->drawList().parts.size());
    state.counters["draws"] =
        static_cast<double>(frame.frame().world()->drawCalls() + frame.frame().ui().drawCalls());
    Engine::Reset();
}

// One iteration is one round: a few frames of play, each stepped and drawn, then as many
// quad frames.
void BM_LivePlay(benchmark::State& state) {
    constexpr int Width = 1280, Height = 720, FramesPerRound = 6;
    constexpr int FirstSecond = static_cast<int>(1 / Frame);
    OffscreenFrame frame(Width, Height);
    BareQuad quad(QuadPicture);
    WarmUp(frame, quad);
    const auto playFrame = [&] {
        Engine::Step(Frame);
        frame.Render();
        frame.Finish();
    };
    const std::vector<NPCSpawner*> spawners = BusiestLevel::Enter(Width, Height, playFrame);
    BusiestLevel::Share(spawners, BusiestLevel::TotalOf(spawners));
    Pairs pairs;
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        Elapsed round;
        for (int i = 0; i < FramesPerRound; ++i) {
            // Turning steadily and firing all the while, so the view sweeps the crowd.
            Input::SetButton("Fire1", true);
            Input::AddAxisDelta("Mouse X", 6);
            const Elapsed one = Measure(playFrame);
            wall.push_back(one.wall);
            cpu.push_back(one.cpu);
            round.wall += one.wall;
            round.cpu += one.cpu;
        }
        pairs.Add(round, QuadFrames(frame, quad, FramesPerRound), FramesPerRound);
        state.SetIterationTime(round.wall / FramesPerRound);
    }
    Input::SetButton("Fire1", false);
    if (Time::timeScale != 1.0f) state.SkipWithError("the mission ended while measured");
    pairs.Report(state);
    state.counters["median_ms"] = Median(wall) * 1e3;
    state.counters["p99_ms"] = Quantile(wall, 0.99) * 1e3;
    state.counters["worst_ms"] = Quantile(wall, 1) * 1e3;
    // The worst frame of the first second and of the rest against the median, by wall time and
    // by the process's CPU time (which a neighbour's build moves less).
    const auto worstAgainstMedian = [&](const std::vector<double>& frames, const char* name) {
        const auto split =
            frames.begin() + std::min<std::ptrdiff_t>(FirstSecond, std::ssize(frames));
        const double median = Median(frames);
        state.counters[std::string("first_second_worst") + name + "_vs_median"] =
            Quantile({frames.begin(), split}, 1) / median;
        state.counters[std::string("later_worst") + name + "_vs_median"] =
            Quantile({split, frames.end()}, 1) / median;
    };
    worstAgainstMedian(wall, "");
    worstAgainstMedian(cpu, "_cpu");
    state.counters["enemies"] = BusiestLevel::AliveOf(spawners);
    Engine::Reset();
}

void BM_HomeScreenFrame(benchmark::State& state) {
    BusiestLevel::StartGame(1280, 720);
    for (int i = 0; i < 10; ++i)
        Engine::Step(Frame);
    OffscreenFrame frame(1280, 720);
    for (int i = 0; i < 3; ++i)
        frame.Render();
    frame.Finish();
    for (auto _ : state) {
        frame.Render();
        frame.Finish();
    }
    Engine::Reset();
}

enum class StillScreen { Menu, Briefing, Pause };

// A screen nobody touches, as the window paces it (15 frames a second once untouched): each
// frame stepped and gathered, and drawn only where it changed. Gives the share of one core it
// takes, from the process's CPU time, and the share of frames drawn.
void BM_StillScreen(benchmark::State& state) {
    constexpr float IdleFrame = 1.0f / 15;
    const auto screen = static_cast<StillScreen>(state.range(0));
    OffscreenFrame frame(1280, 720);
    const auto step = [&] {
        Engine::Step(Frame);
        frame.RenderIfChanged();
    };
    if (screen == StillScreen::Menu) {
        BusiestLevel::StartGame(1280, 720);
    } else if (screen == StillScreen::Briefing) {
        BusiestLevel::EnterBriefing(1280, 720, step);
    } else {
        BusiestLevel::Enter(1280, 720, step);
        Input::SetButton("Pause", true);
        step();
        Input::SetButton("Pause", false);
    }
    // Whatever opens with a moving flourish has settled.
    BusiestLevel::StepSeconds(3, step);
    int drawn = 0, frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Elapsed one = Measure([&] {
            Engine::Step(IdleFrame);
            drawn += frame.RenderIfChanged() ? 1 : 0;
        });
        ++frames;
        cpu += one.cpu;
        state.SetIterationTime(one.wall);
    }
    state.counters["core_percent"] = cpu / frames / IdleFrame * 100;
    state.counters["drawn_percent"] = 100.0 * drawn / frames;
    Engine::Reset();
}

// "1" under LP_NUM_THREADS=1, "all" with the driver's own choice.
std::string LlvmpipeThreads() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads && *threads ? threads : "all";
}

void Register() {
    const std::string threads = "/llvmpipe_threads:" + LlvmpipeThreads();
    auto* paired = benchmark::RegisterBenchmark(("BM_LevelFrameAgainstQuad" + threads).c_str(),
                                                BM_LevelFrameAgainstQuad);
    paired->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160});
    paired->ArgNames({"w", "h"})->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_LivePlay" + threads).c_str(), BM_LivePlay)
        ->Iterations(100) // 600 frames: ten seconds of play
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StillScreen", BM_StillScreen)
        ->ArgName("screen")
        ->Arg(static_cast<int>(StillScreen::Menu))
        ->Arg(static_cast<int>(StillScreen::Briefing))
        ->Arg(static_cast<int>(StillScreen::Pause))
        ->Iterations(150) // ten seconds at the idle pace
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HomeScreenFrame", BM_HomeScreenFrame)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
} // namespace

int main(int argc, char** argv) {
    // Shaders compiled in an earlier run would hide what a first run on a fresh machine meets.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
