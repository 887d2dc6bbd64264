#pragma once
// Play always steps at one fixed rate, in the window as headless, so a seed and the input give
// the same game whatever the display's rate. The window takes as many steps as the real time
// that passed holds, and draws the latest.

// Seconds of play in one step.
inline constexpr float PlayStepSeconds = 1.0f / 60.0f;

class PlayStepClock {
  public:
    // A slow machine plays slower rather than falling ever further behind.
    static constexpr int MostStepsPerFrame = 5;

    // The steps due after realSeconds more passed; what is left over waits for the next frame.
    int StepsFor(float realSeconds);
    // Seconds passed that no step has taken yet.
    double Waiting() const { return waiting; }

  private:
    double waiting = 0;
};
