#include "app/GameSession.hpp"

#include "app/audio/SoundSettings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "game/content/DefaultControls.hpp"
#include "game/content/GameScenes.hpp"
#include "game/state/ControlBindings.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

namespace {
std::string UsableDataFolder(const std::string& requested) {
    std::filesystem::path folder = DataFolder::Resolve(requested);
    if (folder.empty()) throw std::runtime_error("no data folder: set HOME or give --data-dir");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " +
                                 error.message());
    return folder.string();
}
} // namespace

GameSession::GameSession(const AppOptions& options)
    : dataFolder_(UsableDataFolder(options.dataDir)) {
    stderrSink = Debug::AddSink([](const LogLine& line) {
        std::cerr << (line.level == LogLevel::Error ? "error: " : "") << line.text << '\n';
    });
    fileLog =
        std::make_unique<FileLogSink>(std::filesystem::path(dataFolder_) / FileLogSink::fileName);
    Application::persistentDataPath = dataFolder_;
    PlayerPrefs::UseStore(PreferenceFile::Open(dataFolder_));
    ControlBindings::Install(DefaultControls());
    AnalyticsService::SetDataFolder(dataFolder_);
    // Scripts are reproducible unless they ask otherwise; play in a window differs each time.
    Random::InitState(options.seed ? *options.seed
                                   : (options.headless ? 1u : std::random_device{}()));
    soundSettingsHook = Engine::AddFrameHook(FramePhase::End, ApplySoundSettings);
    ApplySoundSettings();
    InstallGameScenes();
    SceneManager::LoadSceneNow(FirstSceneIndex());
}

GameSession::~GameSession() {
    Quit();
    Engine::RemoveFrameHook(soundSettingsHook);
    fileLog.reset();
    Debug::RemoveSink(stderrSink);
}

void GameSession::Quit() {
    if (quit) return;
    quit = true;
    Engine::Quit();
}
