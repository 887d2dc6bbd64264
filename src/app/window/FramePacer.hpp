#pragma once
// Keeps the window from drawing faster than the display shows: where the driver's swap does
// not wait for the display (no vsync, software drivers), the rest of the frame is slept away.
// A menu nobody has touched for a while draws at a calm rate, so a still menu or a paused
// game leaves the processor nearly idle even where every frame is drawn by the processor.
#include <cstdint>
#include <functional>

class FramePacer {
  public:
    enum class Pace : std::uint8_t {
        Display, // in play, or the player is using the menus
        Idle,    // menus untouched for a while
        Hidden,  // minimised: nothing shows
    };

    // Seconds on a steady clock, and a sleep of about so many seconds.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double seconds)>;

    // The process's steady clock and sleep, to the microsecond.
    FramePacer();
    FramePacer(Clock clock, Sleep sleep);

    // The display's refresh rate; 0 (unknown) counts as 60 Hz.
    void SetRefreshRate(int hertz);
    // Call once per frame after presenting.
    void Wait(Pace pace);
    // Seconds to sleep when `elapsed` seconds of this frame have gone (0 when none are left).
    double RestAfter(double elapsed, Pace pace) const;

  private:
    Clock clock;
    Sleep sleep;
    double frameSeconds = 1.0 / 60;
    double frameStart = -1; // none yet
};
