// What saving preferences costs a frame: in memory (the floor) and in the SQLite file.
#include "../tests/engine/platform/TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"

#include <benchmark/benchmark.h>

namespace {
enum Backing { InMemory = 0, OnDisk = 1 };

// Runs `writeFrame` then one frame end (the commit) per iteration.
template <class WriteFrame> void MeasureFrames(benchmark::State& state, WriteFrame writeFrame) {
    TempFolder folder;
    Engine::Reset();
    if (state.range(0) == OnDisk)
        PlayerPrefs::UseDataFolder(folder.path);
    else
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    std::int32_t frame = 0;
    for (auto _ : state) {
        writeFrame(++frame);
        Engine::Step(1.0f / 60);
    }
    if (PlayerPrefs::HasPendingWrites()) state.SkipWithError("a commit failed");
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    Engine::Reset();
}

void HundredWritesAndTheirCommit(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back("Weapon " + std::to_string(i));
    MeasureFrames(state, [&](std::int32_t frame) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            PlayerPrefs::SetInt(keys[i], frame + static_cast<std::int32_t>(i));
    });
}

void FourKilobyteTextAndItsCommit(benchmark::State& state) {
    std::string text(4096, 'g');
    MeasureFrames(state, [&](std::int32_t frame) {
        text[static_cast<std::size_t>(frame) % text.size()] ^= 1; // a new value every frame
        PlayerPrefs::SetString("GState", text);
    });
}
} // namespace

BENCHMARK(HundredWritesAndTheirCommit)
    ->ArgName("disk")
    ->Arg(InMemory)
    ->Arg(OnDisk)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FourKilobyteTextAndItsCommit)
    ->ArgName("disk")
    ->Arg(InMemory)
    ->Arg(OnDisk)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
