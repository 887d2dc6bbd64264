#include "app/GameSession.hpp"

#include "app/audio/SoundSettings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "game/content/GameScenes.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

namespace {
std::optional<float> SpriteAlpha(const std::string& path, Vector2 uv) {
    auto sprite = Resources::Load<Sprite>(path);
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return std::nullopt;
    int x = Mathf::Clamp(static_cast<int>(uv.x * sprite->width), 0, sprite->width - 1);
    int y = Mathf::Clamp(static_cast<int>((1 - uv.y) * sprite->height), 0, sprite->height - 1);
    return sprite->pixels[(static_cast<std::size_t>(y) * sprite->width + x) * 4 + 3] / 255.0f;
}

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
    AnalyticsService::SetDataFolder(dataFolder_);
    Image::alphaReader = SpriteAlpha;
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
    Image::alphaReader = nullptr;
    fileLog.reset();
    Debug::RemoveSink(stderrSink);
}

void GameSession::Quit() {
    if (quit) return;
    quit = true;
    Engine::Quit();
}
