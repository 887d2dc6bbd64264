#include "app/window/DisplayOptions.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"
#include "game/state/Prefs.hpp"
#include "game/widgets/OptionRow.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "app/web/BrowserPage.hpp"
#endif

DisplayOptions::DisplayOptions(SDL_Window* window_, FrameRenderer& frame_, FramePacer& pacer_,
                               int refreshHertz_)
    : window(window_), frame(frame_), pacer(pacer_), refreshHertz(refreshHertz_) {
    optionsChanged = OptionRow::OnOptionsChanged.Add([this] { Apply(); });
    Apply();
}

DisplayOptions::~DisplayOptions() {
    // The handler holds this object's address, so it must not outlive it.
    OptionRow::OnOptionsChanged.Remove(optionsChanged);
}

void DisplayOptions::Apply() {
    const bool full = Prefs::Fullscreen.Get();
#ifdef __EMSCRIPTEN__
    // The page asks the browser itself, within the moments a tap grants; SDL's request would
    // wait for the next tap.
    if (full != BrowserPage::Fullscreen()) BrowserPage::AskFullscreen(full);
    Screen::fullScreen = BrowserPage::Fullscreen();
#else
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full != isFull && SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))
        Debug::Log(std::string("Fullscreen: ") + SDL_GetError());
    Screen::fullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif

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

#ifdef __EMSCRIPTEN__
void DisplayOptions::FollowPage() {
    if (!BrowserPage::TakeFullscreenChange()) return;
    const bool full = BrowserPage::Fullscreen();
    Screen::fullScreen = full;
    if (Prefs::Fullscreen.Get() == full) return;
    Prefs::Fullscreen.Set(full);
    OptionRow::OnOptionsChanged.Invoke();
}
#endif

void DisplayOptions::ToggleFullscreen() {
    // Starts from the window's real state, stores the opposite, and lets the event below reach
    // Apply through the constructor's handler.
    Prefs::Fullscreen.Set(!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP));
    // Applied here like a change in Settings, whose row then shows it.
    OptionRow::OnOptionsChanged.Invoke();
}
