#pragma once
// Building blocks for sounds made from code: sources (noise, tones, partials, grains),
// filters, envelopes, echoes and mixing. Times in seconds, frequencies in Hz, samples in
// -1..1. The same samples every run: the noise is our own generator, seeded.
#include <cstdint>
#include <functional>
#include <vector>

using Signal = std::vector<float>;

enum class Wave : std::uint8_t { Sine, Saw, Square, Triangle };

// One sine of a struck body: its pitch, loudness and how fast it dies (per second).
struct Partial {
    float hz;
    float gain;
    float decay;
};

class Synth {
  public:
    explicit Synth(int sampleRate, std::uint32_t seed = 0x1234567u)
        : rate(sampleRate), noiseState(seed) {}

    int sampleRate() const { return rate; }
    std::size_t Samples(float seconds) const;
    Signal Silence(float seconds) const;
    // White noise, -1..1.
    float NextNoise();
    Signal Noise(float seconds);
    // A tone gliding exponentially from one pitch toward another, `glide` seconds to get
    // most of the way there.
    Signal Tone(float seconds, float fromHz, float toHz, float glide, Wave wave) const;
    // A struck body: decaying sines.
    Signal Struck(float seconds, const std::vector<Partial>& partials) const;
    // Short ticks of band-passed noise at random moments, `perSecond` on average: grit, crunch.
    Signal Grains(float seconds, float perSecond, float grainSeconds, float hz, float q);
    // A plucked string (Karplus-Strong): bright at first, mellowing as it rings.
    Signal Pluck(float seconds, float hz, float brightness);

    // Filters, in place. Q is the sharpness of a band.
    void LowPass(Signal& s, float hz, float q = 0.707f) const;
    void HighPass(Signal& s, float hz, float q = 0.707f) const;
    void BandPass(Signal& s, float hz, float q) const;
    // A voice's vowel from a buzzing source: its three formants, summed.
    Signal Vowel(const Signal& source, float f1, float f2, float f3) const;
    // Envelopes, in place: a rise over `attack`, then an exponential fall.
    void Shape(Signal& s, float attack, float decay) const;
    // Holds at full for `hold`, then fades out linearly over `release`.
    void Gate(Signal& s, float hold, float release) const;
    // Repeats fading off walls `delay` apart; each repeat darker than the last.
    void Echo(Signal& s, float delay, float feedback, float darkHz) const;
    // A room's diffuse tail: a few combs and all-passes, mixed in at `wet`.
    void Reverb(Signal& s, float size, float decaySeconds, float wet) const;
    // The same as passes of a few milliseconds each, run in order, for a caller that spreads
    // the work out. The passes use this synth and `s`, which must outlive them.
    std::vector<std::function<void()>> ReverbPasses(Signal& s, float size, float decaySeconds,
                                                    float wet) const;
    // Soft saturation for grit and weight.
    static void Drive(Signal& s, float amount);

    // Adds `sound` into `into` from `atSeconds`, scaled, growing `into` as needed.
    void Mix(Signal& into, const Signal& sound, float atSeconds, float gain) const;
    // Scales so the loudest sample reaches `peak`.
    static void Normalise(Signal& samples, float peak);
    // Cuts to `seconds`, fading the last few milliseconds so the end never clicks.
    void Trim(Signal& s, float seconds) const;

  private:
    int rate;
    std::uint32_t noiseState;
};
