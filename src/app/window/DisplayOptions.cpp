#include "app/window/DisplayOptions.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"
#include "game/state/Prefs.hpp"
#include "game/widgets/OptionRow.hpp"

#include <SDL.h>

DisplayOptions::DisplayOptions(SDL_Window* window_, FrameRenderer& frame_, FramePacer& pacer_,
                               int refreshHertz_)
    : window(window_), frame(frame_), pacer(pacer_), refreshHertz(refreshHertz_) {
    optionsChanged = OptionRow::OnOptionsChanged.Add([this] { Apply(); });
    Apply();
}

DisplayOptions::~DisplayOptions() {
    OptionRow::OnOptionsChanged.Remove(optionsChanged);
}

void DisplayOptions::Apply() {
    const bool full = Prefs::Fullscreen.Get();
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full != isFull && SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))
        Debug::Log(std::string("Fullscreen: ") + SDL_GetError());
    Screen::fullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;

    const bool vsync = Prefs::Vsync.Get();
    // Synchronised with the display, late frames shown at once where the driver can.
    if (!vsync)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    pacer.SetRefreshRate(vsync ? refreshHertz : UnsyncedHertz);

    frame.worldScale = Prefs::RenderScale.Get();
    fps_.SetShown(Prefs::ShowFps.Get());
}

void DisplayOptions::ToggleFullscreen() {
    Prefs::Fullscreen.Set(!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP));
    // Applied here like a change in Settings, whose row then shows it.
    OptionRow::OnOptionsChanged.Invoke();
}
