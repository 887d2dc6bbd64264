#pragma once
// The preferences file of a data folder, with the fallbacks that keep the game playable.
#include "engine/platform/PlayerPrefs.hpp"

#include <filesystem>
#include <memory>

class PreferenceFile {
  public:
    static constexpr const char* fileName = "prefs.sqlite3";

    // The SQLite store in `dataFolder`, which is created when missing. A damaged file is
    // moved aside (with its -wal and -shm) as "prefs.sqlite3.corrupt-<UTC time>" and a fresh
    // one is started; a read-only file is read into an in-memory store; a folder that cannot
    // be used gives an empty in-memory store for this run. Each fallback writes one error line
    // and its store says why nothing is kept.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataFolder);
};
