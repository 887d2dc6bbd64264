#pragma once
// The preferences file of a data folder, with the fallbacks that keep the game playable.
#include "engine/platform/PlayerPrefs.hpp"

#include <chrono>
#include <filesystem>
#include <memory>

class PreferenceFile {
  public:
    static constexpr const char* fileName = "prefs.sqlite3";

    // The SQLite store in `dataFolder`, which is created when missing. A damaged file is
    // moved aside (with its -wal and -shm) as "prefs.sqlite3.corrupt-<UTC time>" and a fresh
    // one is started; a read-only file is read into an in-memory store; a folder that cannot
    // be used gives an empty in-memory store for this run. Each fallback writes one error line
    // and its store says why nothing is kept. A file another program has locked gives a store
    // that is not Ready until the lock is gone (or StartLockWait has passed).
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataFolder);
    // One try, waiting `lockWait` for a lock; `busy` (and no store) when it was not enough.
    static std::unique_ptr<PreferenceStore> OpenNow(const std::filesystem::path& dataFolder,
                                                    std::chrono::milliseconds lockWait, bool& busy);

    static constexpr std::chrono::seconds StartLockWait{15};
};
