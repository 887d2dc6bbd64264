/*
 * Makes sounds as runs of float samples and shapes them. Tones, noise, struck partials, grains and
 * plucked strings each start a new signal; filters, envelopes, echo, reverb and drive mostly
 * rework one in place, and Mix lays one over another. Times in seconds become sample counts
 * through Samples and the shared rate. Whatever uses noise draws from one running noiseState, so
 * the order of those calls decides the exact samples they give.
 */
#include "app/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr float TwoPi = 6.2831853f;

// A second-order section of the usual cookbook kinds.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. They carry over between calls, so each signal needs a fresh
    // filter, which starts from silence.
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    enum class Kind { Low, High, Band };
    Biquad(Kind kind, float hz, float q, int rate) {
        // Keeps the frequency below half the sample rate, where the formulas stop holding: at
        // 44100 the limit is 19845 Hz.
        const float w = TwoPi * std::clamp(hz, 10.0f, rate * 0.45f) / static_cast<float>(rate);
        const float alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        switch (kind) {
        case Kind::Low:
            b0 = b2 = (1 - c) / 2 / a0;
            b1 = (1 - c) / a0;
            break;
        case Kind::High:
            b0 = b2 = (1 + c) / 2 / a0;
            b1 = -(1 + c) / a0;
            break;
        case Kind::Band:
            // This band-pass has a gain of 1 at its centre whatever the q; a higher q only narrows
            // it.
            b0 = alpha / a0;
            b1 = 0;
            b2 = -alpha / a0;
            break;
        }
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    void Run(Signal& s) {
        for (float& v : s)
            v = (*this)(v);
    }
};

float Oscillator(Wave wave, float phase) {
    // Only the fraction of the phase counts, so callers may let it grow: 2.25 reads as 0.25.
    const float p = phase - std::floor(phase); // 0..1
    switch (wave) {
    case Wave::Sine:
        return std::sin(TwoPi * p);
    case Wave::Saw:
        return 2 * p - 1;
    case Wave::Square:
        return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
        return 4 * std::fabs(p - 0.5f) - 1;
    }
    return 0;
}
} // namespace

std::size_t Synth::Samples(float seconds) const {
    // Rounds down, and negative times give no samples: 0.005 s at 44100 is 220.
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
}

Signal Synth::Silence(float seconds) const {
    return Signal(Samples(seconds), 0.0f);
}

float Synth::NextNoise() {
    noiseState = noiseState * 1664525u + 1013904223u;
    // With 32 bits of state, the shift drops the weakest low bits and leaves 24, which a float
    // holds exactly. The result runs from -1 to just under 1.
    return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Signal Synth::Noise(float seconds) {
    Signal out = Silence(seconds);
    for (float& v : out)
        v = NextNoise();
    return out;
}

Signal Synth::Tone(float seconds, float fromHz, float toHz, float glide, Wave wave) const {
    Signal out = Silence(seconds);
    const float dt = 1.0f / static_cast<float>(rate);
    // A time constant of a third of the glide covers about 95% of the way within it: 400 to 100 Hz
    // over 0.3 s has reached about 115 Hz by then. Without a glide only the first step is at
    // fromHz.
    const float k = glide > 0 ? 1.0f - std::exp(-dt / (glide / 3)) : 1.0f;
    float hz = fromHz, phase = 0;
    for (float& v : out) {
        v = Oscillator(wave, phase);
        // Adding up the phase, rather than computing it from time, keeps the wave unbroken while
        // the pitch moves.
        phase += hz * dt;
        hz += (toHz - hz) * k;
    }
    return out;
}

Signal Synth::Struck(float seconds, const std::vector<Partial>& partials) const {
    Signal out = Silence(seconds);
    for (const Partial& p : partials) {
        const float step = TwoPi * p.hz / static_cast<float>(rate);
        // The decay is per second: at 5, a partial is down to 37% after 0.2 s. Multiplying by this
        // each sample saves an exponential per sample.
        const float fall = std::exp(-p.decay / static_cast<float>(rate));
        float gain = p.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += gain * std::sin(step * static_cast<float>(i));
            gain *= fall;
        }
    }
    return out;
}

Signal Synth::Grains(float seconds, float perSecond, float grainSeconds, float hz, float q) {
    Signal out = Silence(seconds);
    const std::size_t grain = std::max<std::size_t>(1, Samples(grainSeconds));
    const float chance = perSecond / static_cast<float>(rate);
    // Each sample may start a grain, so grains can overlap; at 441 a second and a rate of 44100
    // the chance is 0.01. The bound keeps a whole grain inside the signal.
    for (std::size_t i = 0; i + grain < out.size(); ++i) {
        if ((NextNoise() + 1) / 2 >= chance) continue;
        const float gain = 0.4f + 0.6f * (NextNoise() + 1) / 2;
        for (std::size_t j = 0; j < grain; ++j)
            out[i + j] += gain * NextNoise() * (1 - static_cast<float>(j) / grain);
    }
    BandPass(out, hz, q);
    return out;
}

// A Karplus-Strong string: a loop of noise one period long, played round and round while it loses
// highs. The period is whole samples, so the pitch is approximate: 440 Hz at 44100 gets 100
// samples, which sounds at 441 Hz. At brightness 1 nothing is averaged and the loop only fades, by
// 0.4% a round.
Signal Synth::Pluck(float seconds, float hz, float brightness) {
    Signal out = Silence(seconds);
    const std::size_t period = std::max<std::size_t>(2, Samples(1.0f / hz));
    Signal line(period);
    for (float& v : line)
        v = NextNoise();
    float smooth = std::clamp(brightness, 0.0f, 1.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % period, next = (i + 1) % period;
        out[i] = line[at];
        // Averaging neighbours takes the highs away a little each round.
        line[at] = 0.996f * (smooth * line[at] + (1 - smooth) * 0.5f * (line[at] + line[next]));
    }
    return out;
}

void Synth::LowPass(Signal& s, float hz, float q) const {
    Biquad(Biquad::Kind::Low, hz, q, rate).Run(s);
}

void Synth::HighPass(Signal& s, float hz, float q) const {
    Biquad(Biquad::Kind::High, hz, q, rate).Run(s);
}

void Synth::BandPass(Signal& s, float hz, float q) const {
    Biquad(Biquad::Kind::Band, hz, q, rate).Run(s);
}

Signal Synth::Vowel(const Signal& source, float f1, float f2, float f3) const {
    Signal out(source.size(), 0.0f);
    const float formants[3][2] = {{f1, 1.0f}, {f2, 0.6f}, {f3, 0.3f}};
    for (const auto& [hz, gain] : formants) {
        // Each formant filters its own copy of the source, so the three bands add up side by side
        // instead of narrowing one another.
        Signal band = source;
        BandPass(band, hz, 6);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += band[i] * gain;
    }
    return out;
}

// The decay starts only once the attack is over: at decay 10, the gain is 37% a tenth of a second
// after the peak.
void Synth::Shape(Signal& s, float attack, float decay) const {
    const float dt = 1.0f / static_cast<float>(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
        s[i] *= rise * std::exp(-decay * std::max(0.0f, t - attack));
    }
}

// Leaves the signal alone up to hold, then fades it in a straight line to zero and keeps it there.
// The floor on release avoids dividing by zero.
void Synth::Gate(Signal& s, float hold, float release) const {
    const float dt = 1.0f / static_cast<float>(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) * dt - hold;
        if (t > 0) s[i] *= std::max(0.0f, 1.0f - t / std::max(1e-4f, release));
    }
}

void Synth::Echo(Signal& s, float delay, float feedback, float darkHz) const {
    const std::size_t d = std::max<std::size_t>(1, Samples(delay));
    Biquad dark(Biquad::Kind::Low, darkHz, 0.707f, rate);
    // Reads samples that already hold earlier echoes, so repeats follow by themselves: at feedback
    // 0.5 they come at 0.5, 0.25 and 0.125, each darker than the last. The signal does not grow,
    // so echoes past its end are lost.
    for (std::size_t i = d; i < s.size(); ++i)
        s[i] += dark(s[i - d]) * feedback;
}

void Synth::Reverb(Signal& s, float size, float decaySeconds, float wet) const {
    for (const std::function<void()>& pass : ReverbPasses(s, size, decaySeconds, wet))
        pass();
}

// The passes must run in order, once each: four combs build the tail, two all-passes thicken it,
// and the last mixes it in. They hold this Synth and the signal by reference, so both must outlive
// them.
std::vector<std::function<void()>> Synth::ReverbPasses(Signal& s, float size, float decaySeconds,
                                                       float wet) const {
    // Sizes are read as each pass runs: `s` may still grow before the first.
    auto tail = std::make_shared<Signal>();
    std::vector<std::function<void()>> passes;
    // Unequal delays keep the combs' echoes from falling together into one ringing pitch.
    const float combs[4] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    for (float c : combs)
        passes.push_back([this, &s, tail, c, size, decaySeconds] {
            // The first comb sizes the tail. Were the signal to change length between combs, this
            // would wipe what the earlier ones added.
            if (tail->size() != s.size()) tail->assign(s.size(), 0.0f);
            const std::size_t d = std::max<std::size_t>(1, Samples(c * size));
            // Each pass round the comb falls by 60 dB over decaySeconds.
            const float g = std::pow(0.001f, c * size / std::max(0.05f, decaySeconds));
            Signal line(s.size(), 0.0f);
            float damp = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const float back = i >= d ? line[i - d] : 0.0f;
                // A low-pass inside the loop, so highs die away sooner than the rest.
                damp += (back - damp) * 0.45f;
                line[i] = s[i] + damp * g;
                (*tail)[i] += line[i] * 0.25f;
            }
        });
    const float allpasses[2] = {0.005f, 0.0017f};
    for (float a : allpasses)
        passes.push_back([this, tail, a] {
            const std::size_t d = std::max<std::size_t>(1, Samples(a));
            // The all-pass needs past input as well as past output, and the tail is overwritten as
            // it goes, hence the copy.
            Signal in = *tail;
            for (std::size_t i = 0; i < tail->size(); ++i) {
                const float delayed = i >= d ? (*tail)[i - d] : 0.0f;
                (*tail)[i] = -0.5f * in[i] + (i >= d ? in[i - d] : 0.0f) + 0.5f * delayed;
            }
        });
    passes.push_back([this, &s, tail, wet] {
        // Air and walls take the highs first: a tail is darker than what made it.
        LowPass(*tail, 3500);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = s[i] * (1 - wet) + (*tail)[i] * wet;
    });
    return passes;
}

// Dividing by tanh(amount) keeps 1 at 1 while lifting what lies below: at amount 3, 0.5 becomes
// about 0.91. The amount must not be zero.
void Synth::Drive(Signal& s, float amount) {
    for (float& v : s)
        v = std::tanh(v * amount) / std::tanh(amount);
}

void Synth::Mix(Signal& into, const Signal& sound, float atSeconds, float gain) const {
    const std::size_t start = Samples(atSeconds);
    // Grows the target to fit the sound, and never shortens it.
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[start + i] += sound[i] * gain;
}

void Synth::Normalise(Signal& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by, and would divide by zero.
    if (loudest <= 0) return;
    for (float& s : samples)
        s *= peak / loudest;
}

void Synth::Trim(Signal& s, float seconds) const {
    s.resize(Samples(seconds), 0.0f);
    // Fades the last 5 ms, or all of a shorter signal, down to a final sample of zero so that the
    // cut does not click.
    const std::size_t fade = std::min(s.size(), Samples(0.005f));
    for (std::size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}
