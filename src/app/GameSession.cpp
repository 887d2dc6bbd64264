#include "app/GameSession.hpp"

#include "app/DataFolder.hpp"
#include "app/audio/SoundSettings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Debug.hpp"
#include "game/content/GameScenes.hpp"

#include <iostream>
#include <random>
#include <stdexcept>

GameSession::GameSession(const AppOptions& options)
    : dataFolder_(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir) {
    if (std::string failure = EnsureFolder(dataFolder_); !failure.empty())
        throw std::runtime_error(failure);
    stderrSink = Debug::AddSink([](const LogLine& line) {
        std::cerr << (line.level == LogLevel::Error ? "error: " : "") << line.text << '\n';
    });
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
    Debug::RemoveSink(stderrSink);
}

void GameSession::Quit() {
    if (quit) return;
    quit = true;
    Engine::Quit();
}
