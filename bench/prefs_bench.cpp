// What saving preferences costs a frame: in memory (the floor), in the SQLite file as the game
// keeps it (every commit synced to the disk) and synced only at checkpoints, each beside bare
// SQLite doing the same writes with the same settings.
#include "../tests/engine/platform/TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/SqlitePreferenceStore.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {
enum Backing { InMemory = 0, OnDisk = 1 };
enum Synced { AtCheckpoints = 0, EveryCommit = 1 };

SqlitePreferenceStore::Sync SyncOf(std::int64_t synced) {
    return synced == EveryCommit ? SqlitePreferenceStore::Sync::EveryCommit
                                 : SqlitePreferenceStore::Sync::AtCheckpoints;
}

std::vector<std::string> HundredKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back("Weapon " + std::to_string(i));
    return keys;
}

// Runs `writeFrame` then one frame end (the commit) per iteration. Range 0 is the backing,
// range 1 (on disk) the sync setting.
template <class WriteFrame> void MeasureFrames(benchmark::State& state, WriteFrame writeFrame) {
    TempFolder folder;
    Engine::Reset();
    if (state.range(0) == OnDisk) {
        auto opened =
            SqlitePreferenceStore::Open(folder / PreferenceFile::fileName, SyncOf(state.range(1)));
        if (!opened.store) state.SkipWithError(opened.error.c_str());
        PlayerPrefs::UseStore(std::move(opened.store));
    } else {
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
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
    const std::vector<std::string> keys = HundredKeys();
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

// The same hundred writes in one transaction, straight through SQLite: the table, journal
// (its checkpoints and size limit too) and sync setting of the store, and nothing of ours.
void BareSqliteHundredWrites(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder / "bare.sqlite3").c_str(), &db);
    auto exec = [&](const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    exec("PRAGMA journal_mode=WAL");
    exec(state.range(0) == EveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // The journal kept as short as the store keeps it.
    exec(("PRAGMA journal_size_limit=" + std::to_string(SqlitePreferenceStore::JournalBytesKept))
             .c_str());
    exec(("PRAGMA wal_autocheckpoint=" + std::to_string(SqlitePreferenceStore::CheckpointPages))
             .c_str());
    exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT "
         "ROWID");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, type, value) VALUES (?1, 'int', ?2) ON CONFLICT "
                       "(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    const std::vector<std::string> keys = HundredKeys();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        exec("BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, frame + static_cast<int>(i));
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("a write failed");
            sqlite3_reset(upsert);
        }
        exec("COMMIT");
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
} // namespace

BENCHMARK(HundredWritesAndTheirCommit)
    ->ArgNames({"disk", "synced"})
    ->Args({InMemory, EveryCommit})
    ->Args({OnDisk, EveryCommit})
    ->Args({OnDisk, AtCheckpoints})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FourKilobyteTextAndItsCommit)
    ->ArgNames({"disk", "synced"})
    ->Args({InMemory, EveryCommit})
    ->Args({OnDisk, EveryCommit})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqliteHundredWrites)
    ->ArgName("synced")
    ->Arg(EveryCommit)
    ->Arg(AtCheckpoints)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
