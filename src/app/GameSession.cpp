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
#include "game/content/DefaultControls.hpp"
#include "game/content/GameScenes.hpp"
#include "game/menus/OptionRow.hpp"
#include "game/state/ControlBindings.hpp"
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
    AddStderrSink();
    if (usable) fileLog = std::make_unique<FileLogSink>(folder / FileLogSink::fileName);
    Application::persistentDataPath = dataFolder_;
    PlayerPrefs::UseStore(PreferenceFile::Open(folder));
    AnalyticsService::SetDataFolder(dataFolder_);
    std::optional<ReplayShelf> shelf;
    if (!options.recordDir.empty())
        shelf.emplace(options.recordDir, std::nullopt);
    else if (usable)
        shelf.emplace(folder / ReplayShelf::FolderName, ReplayShelf::RecentCount);
    // Scripts are reproducible unless they ask otherwise; play in a window differs each time.
    const std::uint32_t seed =
        options.seed ? *options.seed : (options.headless ? 1u : std::random_device{}());
    recorder_ = std::make_unique<MissionRecorder>(std::move(shelf), seed);
    Start(options, seed);
}

GameSession::GameSession(const AppOptions& options, const Replay& replay) {
    AddStderrSink();
    Application::persistentDataPath.clear();
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->entries = replay.stored;
    store->notKept = "a replay keeps nothing";
    PlayerPrefs::UseStore(std::move(store));
    AnalyticsService::SetDataFolder({});
    // The mission takes the recorded generator; start-up's draws only need to be alike.
    Start(options, replay.seed);
}

void GameSession::AddStderrSink() {
    stderrSink = Debug::AddSink([](const LogLine& line) {
        if (Debug::Shows(line))
            std::cerr << (line.level == LogLevel::Error ? "error: " : "") << line.text << '\n';
    });
}

void GameSession::Start(const AppOptions& options, std::uint32_t seed) {
    ControlBindings::Install(DefaultControls());
    AdsManager::showPlaceholders = options.adPlaceholders;
    Random::InitState(seed);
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
        if (recorder_) recorder_->Finish();
        Engine::Quit();
    }
    return !PlayerPrefs::HasPendingWrites();
}
