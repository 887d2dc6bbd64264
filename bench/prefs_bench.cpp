// What saving preferences costs a frame: in memory (the floor), in the SQLite file as the game
// keeps it (every commit synced to the disk) and synced only at checkpoints, and each of those
// against bare SQLite doing the same writes with the same settings, round by round.
#include "../tests/engine/platform/TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/SqlitePreferenceStore.hpp"
#include "support/FrameClock.hpp"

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

// The same hundred writes in one transaction, straight through SQLite: the table (without the
// entries' checks), journal (its checkpoints and size limit too) and sync setting of the store,
// and nothing of ours.
class BareSqlite {
  public:
    BareSqlite(const std::filesystem::path& file, std::int64_t synced) {
        sqlite3_open(file.c_str(), &raw);
        db.reset(raw);
        Exec("PRAGMA journal_mode=WAL");
        Exec(synced == EveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        // The journal kept as short as the store keeps it.
        Exec("PRAGMA journal_size_limit=" +
             std::to_string(SqlitePreferenceStore::JournalBytesKept));
        Exec("PRAGMA wal_autocheckpoint=" + std::to_string(SqlitePreferenceStore::CheckpointPages));
        Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
             "WITHOUT ROWID");
        // Prepared once, as the store prepares its own.
        begin = Prepare("BEGIN IMMEDIATE");
        commit = Prepare("COMMIT");
        upsert = Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, 'int', ?2) ON CONFLICT "
                         "(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    }
    // False when a write or the commit failed.
    bool HundredWrites(const std::vector<std::string>& keys, int frame) {
        bool written = Step(begin);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            sqlite3_bind_text(upsert.get(), 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert.get(), 2, frame + static_cast<int>(i));
            written = Step(upsert) && written;
        }
        return Step(commit) && written;
    }

  private:
    using Statement = std::unique_ptr<sqlite3_stmt, SqlitePreferenceStore::StatementFinalizer>;
    void Exec(const std::string& sql) { sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr); }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
        return Statement(statement);
    }
    static bool Step(const Statement& statement) {
        const int rc = sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
        return rc == SQLITE_DONE;
    }
    sqlite3* raw = nullptr;
    std::unique_ptr<sqlite3, SqlitePreferenceStore::DatabaseCloser> db;
    Statement begin, commit, upsert;
};

// One iteration is one round: a number of frames of the game's hundred writes and their commit,
// then as many of bare SQLite's (the other way round every other round), on two files in one
// folder, so that a neighbour's writes slow both sides of a pair alike. Each of these commits
// adds a page to the journal: a round of a whole number of checkpoints' pages holds as many
// checkpoints on either side. Range 0 is the sync setting.
void HundredWritesAgainstBareSqlite(benchmark::State& state) {
    constexpr int FramesPerRound = 2 * SqlitePreferenceStore::CheckpointPages;
    TempFolder folder;
    Engine::Reset();
    auto opened =
        SqlitePreferenceStore::Open(folder / PreferenceFile::fileName, SyncOf(state.range(0)));
    if (!opened.store) state.SkipWithError(opened.error.c_str());
    PlayerPrefs::UseStore(std::move(opened.store));
    BareSqlite bare(folder / "bare.sqlite3", state.range(0));
    const std::vector<std::string> keys = HundredKeys();
    int gameFrame = 0, bareFrame = 0;
    bool bareWritten = true;
    auto gameRound = [&] {
        return Measure([&] {
            for (int f = 0; f < FramesPerRound; ++f) {
                ++gameFrame;
                for (std::size_t i = 0; i < keys.size(); ++i)
                    PlayerPrefs::SetInt(keys[i], gameFrame + static_cast<std::int32_t>(i));
                Engine::Step(1.0f / 60);
            }
        });
    };
    auto bareRound = [&] {
        return Measure([&] {
            for (int f = 0; f < FramesPerRound; ++f)
                bareWritten = bare.HundredWrites(keys, ++bareFrame) && bareWritten;
        });
    };
    std::vector<double> wall, cpu, gameFrames, bareFrames;
    for (auto _ : state) {
        const bool gameFirst = wall.size() % 2 == 0;
        Elapsed game, bareSide;
        if (gameFirst) {
            game = gameRound();
            bareSide = bareRound();
        } else {
            bareSide = bareRound();
            game = gameRound();
        }
        wall.push_back(game.wall / bareSide.wall);
        cpu.push_back(game.cpu / bareSide.cpu);
        gameFrames.push_back(game.wall / FramesPerRound);
        bareFrames.push_back(bareSide.wall / FramesPerRound);
        state.SetIterationTime(game.wall / FramesPerRound);
    }
    if (PlayerPrefs::HasPendingWrites()) state.SkipWithError("a commit failed");
    if (!bareWritten) state.SkipWithError("a bare write failed");
    state.counters["vs_bare"] = Median(wall);
    state.counters["cpu_vs_bare"] = Median(cpu);
    state.counters["game_us"] = Median(gameFrames) * 1e6;
    state.counters["bare_us"] = Median(bareFrames) * 1e6;
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    Engine::Reset();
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
BENCHMARK(HundredWritesAgainstBareSqlite)
    ->ArgName("synced")
    ->Arg(EveryCommit)
    ->Arg(AtCheckpoints)
    ->Iterations(24)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
