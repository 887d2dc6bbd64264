/*
 * Makes mono samples from sines, square waves and noise at one sample rate. Shot and Sweep each
 * fill a fresh buffer with a fading wave, Mix layers such buffers at chosen times, and Normalise
 * sets the final peak.
 */
#include "app/audio/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float TwoPi = 6.2831853f;
} // namespace

std::vector<float> Synth::Silence(float seconds) const {
    return std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f);
}

float Synth::NextNoise() {
    // Our own generator, so sounds never draw from the game's seeded one.
    noiseState = noiseState * 1664525u + 1013904223u;
    // The top 24 bits divided by 2 to the 23rd give 0 to just under 2, so the result runs from -1
    // to just under 1.
    return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<float> Synth::Shot(float seconds, float thumpHz, float decay, float noise) {
    std::vector<float> out = Silence(seconds);
    // The phase is summed sample by sample because the pitch moves. The thump reaches half its
    // pitch after an eighth of a second: 190 Hz falls to 95.
    float phase = 0, low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float envelope = std::exp(-decay * t);
        // The thump drops an octave as it fades.
        phase += TwoPi * thumpHz * (1.0f - 0.5f * std::min(1.0f, t * 8)) / rate;
        // Each sample moves 35 percent of the way to the new noise, which dulls the high
        // frequencies.
        low += (NextNoise() - low) * 0.35f; // a softer noise under the crack
        float crack = t < 0.015f ? NextNoise() : 0.0f;
        out[i] = envelope * (0.6f * std::sin(phase) + noise * low) + crack * 0.8f;
    }
    // The peak is always 0.9, so the noise argument sets the balance against the thump, not the
    // loudness.
    Normalise(out, 0.9f);
    return out;
}

std::vector<float> Synth::Sweep(float seconds, float fromHz, float toHz, float decay,
                                bool square) const {
    std::vector<float> out = Silence(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float hz = fromHz + (toHz - fromHz) * (t / seconds);
        phase += TwoPi * hz / rate;
        float wave = square ? (std::sin(phase) >= 0 ? 0.5f : -0.5f) : std::sin(phase);
        // A few milliseconds of fade-in keep the start from clicking.
        float attack = std::min(1.0f, t * 400);
        // The fade-in is complete after 2.5 milliseconds, where t times 400 reaches 1.
        out[i] = wave * attack * std::exp(-decay * t);
    }
    return out;
}

void Synth::Mix(std::vector<float>& into, const std::vector<float>& sound, float atSeconds,
                float gain) const {
    std::size_t start = static_cast<std::size_t>(atSeconds * rate);
    // Grows the target to fit but never shortens it, so an empty buffer will do.
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[start + i] += sound[i] * gain;
}

void Synth::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by, and going on would divide by zero.
    if (loudest <= 0) return;
    for (float& s : samples)
        s *= peak / loudest;
}
