#pragma once
// Keeps the window from drawing faster than the display shows: where the driver's swap does
// not wait for the display (no vsync, some software drivers), the rest of the frame is slept
// away, so a still menu or a paused game leaves the processor idle.
#include <cstdint>

class FramePacer {
  public:
    // The display's refresh rate; 0 (unknown) counts as 60 Hz.
    void SetRefreshRate(int hertz);
    // Call once per frame after presenting. A minimised window shows nothing and rests longer.
    void Wait(bool minimized);
    // Seconds to sleep when `elapsed` seconds of this frame have gone (0 when none are left).
    double RestAfter(double elapsed, bool minimized) const;

  private:
    double frameSeconds = 1.0 / 60;
    std::uint64_t last = 0;
};
