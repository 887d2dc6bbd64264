#pragma once
// The player's display options applied to the window: fullscreen or a window, vsync, the 3D
// view's resolution scale and the frame counter. Applied at start and whenever an option
// changes; F11 flips fullscreen and keeps it as the option. In a browser the page asks for full
// screen, and the option follows the page when the browser takes it away or refuses it.
#include "app/render/FrameRenderer.hpp"
#include "app/window/FpsCounter.hpp"
#include "app/window/FramePacer.hpp"
#include "engine/core/Event.hpp"

struct SDL_Window;

class DisplayOptions {
  public:
    // Without vsync the frames still stop at this rate, so a menu does not spin the processor.
    static constexpr int UnsyncedHertz = 240;

    DisplayOptions(SDL_Window* window, FrameRenderer& frame, FramePacer& pacer, int refreshHertz);
    ~DisplayOptions();
    DisplayOptions(const DisplayOptions&) = delete;
    DisplayOptions& operator=(const DisplayOptions&) = delete;

    void Apply();
    void ToggleFullscreen();
#ifdef __EMSCRIPTEN__
    // Once a frame: full screen left (Escape), taken (the browser's own key) or refused.
    void FollowPage();
#endif
    FpsCounter& fps() {
        return fps_;
    }

  private:
    SDL_Window* window;
    FrameRenderer& frame;
    FramePacer& pacer;
    int refreshHertz;
    FpsCounter fps_;
    EventToken optionsChanged;
};
