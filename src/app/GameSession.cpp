#include "app/GameSession.hpp"

#include "app/audio/SoundSettings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DataFolderLock.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/state/ControlBindings.hpp"
#include "game/widgets/OptionRow.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include <filesystem>
#include <iostream>
#include <random>

namespace {
// Made private to the player when we make it. A folder that cannot be made is not fatal:
// the game plays without saving and says so.
std::filesystem::path PrepareDataFolder(const std::string& requested) {
    std::filesystem::path folder = DataFolder::Resolve(requested);
    if (folder.empty()) return folder;
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    return folder;
}
} // namespace

DataFolderInUse::DataFolderInUse(const std::string& folder)
    : std::runtime_error("the game is already running with the data folder " + folder) {}

GameSession::GameSession(const AppOptions& options) {
    const std::filesystem::path folder = PrepareDataFolder(options.dataDir);
    const bool usable = !folder.empty() && std::filesystem::is_directory(folder);
    if (usable) {
        DataFolderLock::TakeResult taken = DataFolderLock::Take(folder);
        if (taken.heldElsewhere) throw DataFolderInUse(folder.string());
        folderLock = std::move(taken.lock);
        dataFolder_ = folder.string();
    }
    stderrSink = Debug::AddSink([](const LogLine& line) {
        if (Debug::Shows(line))
            std::cerr << (line.level == LogLevel::Error ? "error: " : "") << line.text << '\n';
    });
    if (usable) fileLog = std::make_unique<FileLogSink>(folder / FileLogSink::fileName);
    Application::persistentDataPath = dataFolder_;
    PlayerPrefs::UseStore(PreferenceFile::Open(folder));
    ControlBindings::Install(DefaultControls());
    AnalyticsService::SetDataFolder(dataFolder_);
    AdsManager::showPlaceholders = options.adPlaceholders;
    // Scripts are reproducible unless they ask otherwise; play in a window differs each time.
    Random::InitState(options.seed ? *options.seed
                                   : (options.headless ? 1u : std::random_device{}()));
    soundSettingsHook = Engine::AddFrameHook(FramePhase::End, ApplySoundSettings);
    ApplySoundSettings();
    optionsChanged = OptionRow::OnOptionsChanged.Add(ApplyVolumes);
    ApplyVolumes();
    InstallGameScenes();
    SceneManager::LoadSceneNow(FirstSceneIndex());
}

GameSession::~GameSession() {
    Quit();
    Engine::RemoveFrameHook(soundSettingsHook);
    OptionRow::OnOptionsChanged.Remove(optionsChanged);
    fileLog.reset();
    Debug::RemoveSink(stderrSink);
}

bool GameSession::Quit() {
    if (!quit) {
        quit = true;
        Engine::Quit();
    }
    return !PlayerPrefs::HasPendingWrites();
}
