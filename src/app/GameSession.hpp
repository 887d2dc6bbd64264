#pragma once
// The game's life from start-up to quit, the same in the window and headless: the data
// folder, the log, the preference store, the analytics file, the seed, the build list and
// the first scene.
#include "app/AppOptions.hpp"
#include "engine/platform/FileLogSink.hpp"

#include <cstdint>
#include <memory>
#include <string>

class GameSession {
  public:
    // Throws std::runtime_error when there is no usable data folder.
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::string& dataFolder() const { return dataFolder_; }
    // The application quits: every component hears it and saved state is written. Once.
    void Quit();

  private:
    std::string dataFolder_;
    std::uint64_t stderrSink = 0;
    std::unique_ptr<FileLogSink> fileLog;
    std::uint64_t soundSettingsHook = 0;
    bool quit = false;
};
