#pragma once
// The game's life from start-up to quit, the same in the window and headless: the data
// folder, the log, the preference store, the analytics file, the seed, the build list and
// the first scene.
#include "app/AppOptions.hpp"
#include "app/replay/MissionRecorder.hpp"
#include "engine/core/Event.hpp"
#include "engine/platform/DataFolderLock.hpp"
#include "engine/platform/FileLogSink.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Another run of the game holds the data folder.
class DataFolderInUse : public std::runtime_error {
  public:
    explicit DataFolderInUse(const std::string& folder);
};

class GameSession {
  public:
    // Throws DataFolderInUse when another run has the folder. A folder that cannot be made
    // or used gives a game that plays and keeps nothing. Every mission is recorded.
    explicit GameSession(const AppOptions& options);
    // The same in two parts: the data folder taken (or DataFolderInUse) and the log started,
    // then Open for the rest. The window opens in between, so a folder in use is told before a
    // window shows, and the store is read while the renderer is being made.
    struct FolderOnly {};
    GameSession(const AppOptions& options, FolderOnly);
    void Open(const AppOptions& options);
    // A session that plays a replay back: the stored state it began with, in memory only, no
    // data folder, no analytics, nothing recorded.
    GameSession(const AppOptions& options, const Replay& replay);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Empty when there is none the game can use.
    const std::string& dataFolder() const { return dataFolder_; }
    // The application quits: every component hears it and saved state is written. Once.
    // False when changes could not be saved (the log says why).
    bool Quit();

    // Records the missions of this session (none for a replay's).
    MissionRecorder* recorder() { return recorder_.get(); }

  private:
    void AddStderrSink();
    void Start(const AppOptions& options, std::uint32_t seed);
    void ApplySavedOnce();

    std::filesystem::path folder;
    bool usable = false; // the folder could be made and used
    std::unique_ptr<DataFolderLock> folderLock;
    std::unique_ptr<DataFolderLock> storeLock;
    std::string dataFolder_;
    std::uint64_t stderrSink = 0;
    std::unique_ptr<FileLogSink> fileLog;
    std::uint64_t soundSettingsHook = 0;
    std::uint64_t savedReadHook = 0;
    bool savedApplied = false;
    EventToken optionsChanged;
    std::unique_ptr<MissionRecorder> recorder_;
    bool quit = false;
};
