#pragma once
// Small building blocks for synthesised sounds. Times in seconds, frequencies in Hz.
#include <cstdint>
#include <vector>

class Synth {
  public:
    explicit Synth(int sampleRate) : rate(sampleRate) {}

    std::vector<float> Silence(float seconds) const;
    // A gunshot: a noise crack over a falling thump, shaped by `decay` (per second).
    std::vector<float> Shot(float seconds, float thumpHz, float decay, float noise);
    // A tone sliding from one pitch to another with an exponential fade.
    std::vector<float> Sweep(float seconds, float fromHz, float toHz, float decay,
                             bool square) const;
    // Adds `sound` into `into` from `atSeconds`, scaled, growing `into` as needed.
    void Mix(std::vector<float>& into, const std::vector<float>& sound, float atSeconds,
             float gain) const;
    // Scales so the loudest sample reaches `peak`.
    static void Normalise(std::vector<float>& samples, float peak);
    float NextNoise();
    int sampleRate() const { return rate; }

  private:
    int rate;
    std::uint32_t noiseState = 0x1234567u;
};
