#include "app/autoplay/AutoplayApp.hpp"

#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/audio/AlDevice.hpp"
#include "app/audio/AudioDevice.hpp"
#include "app/audio/WavFile.hpp"
#include "app/autoplay/Autoplayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Screen.hpp"

#include <iostream>
#include <memory>

int RunAutoplay(const AppOptions& options) {
    // Without a window, and as reproducible as a script unless a seed is given.
    AppOptions run = options;
    run.headless = true;
    Screen::width = run.width;
    Screen::height = run.height;
    GameSession session(run);
    // Heard as a player would hear it, into a file: sound never changes play.
    std::unique_ptr<WavFile> soundFile;
    std::unique_ptr<AudioDevice> audio;
    if (!run.soundFile.empty()) {
        soundFile = std::make_unique<WavFile>(run.soundFile, AlDevice::SampleRate);
        if (!soundFile->IsOpen()) {
            std::cerr << "tarnvale: cannot write the sound file " << run.soundFile << '\n';
            session.Quit();
            return 1;
        }
        audio = std::make_unique<AudioDevice>(AudioDevice::Output::Recording);
    }
    Autoplayer bot(std::cout, run.autoplayMissions);
    for (;;) {
        switch (bot.Tick()) {
        case Autoplayer::Progress::Playing:
            break;
        case Autoplayer::Progress::Finished:
            // Progress lost at quit is a failure (the log names it).
            return session.Quit() ? 0 : 1;
        case Autoplayer::Progress::Stuck:
            std::cerr << "tarnvale: autoplay " << bot.Problem() << '\n';
            session.Quit();
            return 1;
        }
        Engine::Step(PlayStepSeconds);
        if (audio) {
            audio->Update();
            audio->Record(*soundFile, PlayStepSeconds);
        }
        if (Application::quitRequested) {
            std::cerr << "tarnvale: autoplay: the game quit before the missions were played\n";
            session.Quit();
            return 1;
        }
    }
}
