#include "app/GameSession.hpp"

#include "app/audio/SoundSettings.hpp"
#include "app/input/DesktopKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DataFolderLock.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/mission/KeepReplayButton.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/state/ControlBindings.hpp"
#include "game/widgets/OptionRow.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {
// A browser can neither watch a replay nor hand its file to the player, so it keeps none.
#ifdef __EMSCRIPTEN__
constexpr bool KeepsReplays = false;
#else
constexpr bool KeepsReplays = true;
#endif

// The folder and what is in it made private to the player (the lines say what had to be
// corrected). A folder that cannot be made or even looked at is not fatal: the game plays
// without saving and says so.
bool PrepareDataFolder(const std::filesystem::path& folder, std::vector<std::string>& lines) {
    if (folder.empty()) return false;
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    if (!std::filesystem::is_directory(folder, error)) return false;
    lines = DataFolder::MakePrivate(folder);
    return true;
}
} // namespace

DataFolderInUse::DataFolderInUse(const std::string& folder)
    : std::runtime_error("the game is already running with the data folder " + folder) {}

GameSession::GameSession(const AppOptions& options) : GameSession(options, FolderOnly{}) {
    Open(options);
}

GameSession::GameSession(const AppOptions& options, FolderOnly)
    : folder(DataFolder::Resolve(options.dataDir)) {
    std::vector<std::string> modesCorrected;
    usable = PrepareDataFolder(folder, modesCorrected);
    if (usable) {
        DataFolderLock::TakeResult taken = DataFolderLock::Take(folder);
        if (taken.heldElsewhere) throw DataFolderInUse(folder.string());
        DataFolderLock::TakeResult store =
            DataFolderLock::TakeStore(folder / PreferenceFile::fileName);
        if (store.heldElsewhere) throw DataFolderInUse(folder.string());
        folderLock = std::move(taken.lock);
        storeLock = std::move(store.lock);
        dataFolder_ = folder.string();
    }
    AddStderrSink();
    if (usable) fileLog = std::make_unique<FileLogSink>(folder / FileLogSink::fileName);
    for (const std::string& line : modesCorrected)
        Debug::Log(line);
}

void GameSession::Open(const AppOptions& options) {
    Application::persistentDataPath = dataFolder_;
    PlayerPrefs::UseStore(PreferenceFile::Open(folder));
    AnalyticsService::SetDataFolder(dataFolder_);
    std::optional<ReplayShelf> shelf;
    if (!options.recordDir.empty())
        shelf.emplace(options.recordDir, std::nullopt);
    else if (usable && KeepsReplays)
        shelf.emplace(folder / ReplayShelf::FolderName, ReplayShelf::RecentCount);
    // Scripts are reproducible unless they ask otherwise; play in a window differs each time.
    const std::uint32_t seed =
        options.seed ? *options.seed : (options.headless ? 1u : std::random_device{}());
    const bool keeps = shelf.has_value();
    recorder_ = std::make_unique<MissionRecorder>(std::move(shelf), seed);
    if (keeps) KeepReplayButton::keep = [this] { return !recorder_->KeepLast().empty(); };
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
    // SDL's table of key names needs no initialised SDL, so scripts check names alike.
    InputMap::keyExists = DesktopKeyExists;
    // What is read from the store once at start waits until it can be read.
    savedReadHook = Engine::AddFrameHook(FramePhase::End, [this] { ApplySavedOnce(); });
    ApplySavedOnce();
    AdsManager::showPlaceholders = options.adPlaceholders;
    Random::InitState(seed);
    soundSettingsHook = Engine::AddFrameHook(FramePhase::End, ApplySoundSettings);
    ApplySoundSettings();
    optionsChanged = OptionRow::OnOptionsChanged.Add(ApplyVolumes);
    InstallGameScenes();
    SceneManager::LoadSceneNow(FirstSceneIndex(!options.quitAtMenu));
}

void GameSession::ApplySavedOnce() {
    if (savedApplied || !PlayerPrefs::Loaded()) return;
    savedApplied = true;
    ControlBindings::Install(DefaultControls());
    ApplyVolumes();
}

GameSession::~GameSession() {
    Quit();
    InputMap::keyExists = nullptr;
    KeepReplayButton::keep = nullptr;
    Engine::RemoveFrameHook(savedReadHook);
    Engine::RemoveFrameHook(soundSettingsHook);
    OptionRow::OnOptionsChanged.Remove(optionsChanged);
    // The file is closed before its lock is let go, and its last lines reach the log.
    PlayerPrefs::UseStore(nullptr);
    storeLock.reset();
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
