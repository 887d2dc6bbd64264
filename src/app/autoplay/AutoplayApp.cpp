#include "app/autoplay/AutoplayApp.hpp"

#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/autoplay/Autoplayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Screen.hpp"

#include <iostream>

int RunAutoplay(const AppOptions& options) {
    // Without a window, and as reproducible as a script unless a seed is given.
    AppOptions run = options;
    run.headless = true;
    Screen::width = run.width;
    Screen::height = run.height;
    GameSession session(run);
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
        if (Application::quitRequested) {
            std::cerr << "tarnvale: autoplay: the game quit before the missions were played\n";
            session.Quit();
            return 1;
        }
    }
}
