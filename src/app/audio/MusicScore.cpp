#include "app/audio/MusicScore.hpp"

#include "app/audio/SoundBank.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int Bars = 32, BeatsPerBar = 4;

// What makes one theme itself.
struct Piece {
    int root;                 // semitones from A2 (110 Hz)
    std::array<int, 7> scale; // the mode, semitones above the root
    float bpm;
    std::array<int, 8> verse;   // chord roots, scale degrees, a bar each
    std::array<int, 8> bridge;  // the middle section's
    std::array<int, 16> motif;  // the tune in eighths: scale degrees above the chord, -1 rests
    std::array<int, 16> answer; // its reply in the bridge
    Wave lead;
    float brightness; // of the plucked arpeggio, 0 to 1
    bool bells;       // a glassy bell doubles the tune
};

constexpr std::array<int, 7> Aeolian{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> Dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> Phrygian{0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> HarmonicMinor{0, 2, 3, 5, 7, 8, 11};

// clang-format off
const Piece Pieces[] = {
    // The menus: broad and hopeful, A minor.
    {0, Aeolian, 92, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 0, 4, 5, 3, 2, 4, 4},
     {4, -1, 2, 4, 5, -1, 4, 2, 0, -1, 2, -1, 1, -1, -1, -1},
     {2, 4, 5, 7, 5, -1, 4, -1, 2, 1, 0, -1, 1, -1, -1, -1}, Wave::Triangle, 0.45f, false},
    // The quarry: dry heat, D Phrygian.
    {5, Phrygian, 96, {0, 1, 0, 6, 0, 1, 5, 6}, {5, 6, 0, 1, 5, 3, 1, 0},
     {0, 1, 2, -1, 1, 0, -1, 4, 3, -1, 2, 1, 0, -1, -1, -1},
     {4, -1, 3, 2, 1, -1, 2, 3, 4, 5, 4, -1, 1, 0, -1, -1}, Wave::Saw, 0.3f, false},
    // The pine woods: E Dorian, on the move.
    {7, Dorian, 104, {0, 3, 0, 6, 0, 3, 4, 6}, {2, 3, 5, 6, 2, 3, 4, 4},
     {0, 2, 4, -1, 6, 4, 2, -1, 3, -1, 4, 2, 1, -1, 0, -1},
     {4, 5, 6, -1, 7, 6, 4, -1, 5, -1, 4, 2, 1, -1, -1, -1}, Wave::Triangle, 0.55f, false},
    // The ironworks in snow: slow and cold, C minor, bells.
    {3, Aeolian, 84, {0, 5, 3, 4, 0, 5, 6, 4}, {5, 3, 0, 4, 5, 6, 4, 4},
     {4, -1, -1, 3, 2, -1, -1, -1, 0, -1, 1, 2, 1, -1, -1, -1},
     {2, -1, 4, -1, 5, -1, 4, 3, 2, -1, 1, -1, 0, -1, -1, -1}, Wave::Sine, 0.7f, true},
    // The citadel at night: B harmonic minor, hard and fast.
    {2, HarmonicMinor, 116, {0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 5, 4, 3, 1, 4, 4},
     {0, -1, 2, 0, 4, -1, 2, 0, 6, -1, 4, -1, 3, 2, 1, -1},
     {4, 5, 6, -1, 4, 3, 2, -1, 3, 2, 1, -1, 6, -1, 0, -1}, Wave::Saw, 0.35f, false},
};
// clang-format on

class Composer {
  public:
    explicit Composer(const Piece& piece)
        : p(piece), s(SoundBank::SampleRate, 0x5eed0000u + static_cast<unsigned>(piece.root)),
          beat(60.0f / piece.bpm), length(Bars * BeatsPerBar * beat) {}

    // The work in pieces of a few milliseconds, to run in order into `theme`: each bar of both
    // layers, each layer's room, then the loop and the levels.
    std::vector<std::function<void()>> Steps(MusicTheme& theme) {
        std::vector<std::function<void()>> steps;
        for (int bar = 0; bar < Bars; ++bar)
            steps.push_back([this, &theme, bar] {
                CalmBar(theme.calm, bar);
                TenseBar(theme.tense, bar);
            });
        for (auto& pass : s.ReverbPasses(theme.calm, 2.2f, 2.5f, 0.3f))
            steps.push_back(std::move(pass));
        for (auto& pass : s.ReverbPasses(theme.tense, 1.4f, 1.2f, 0.15f))
            steps.push_back(std::move(pass));
        steps.push_back([this, &theme] {
            Loop(theme.calm);
            Loop(theme.tense);
            Synth::Normalise(theme.calm, 0.5f);
            Synth::Normalise(theme.tense, 0.6f);
        });
        return steps;
    }

  private:
    // The sections: verse, verse with the tune, bridge with the answer, verse with both.
    int Section(int bar) const { return bar / 8; }
    int ChordOf(int bar) const { return Section(bar) == 2 ? p.bridge[bar % 8] : p.verse[bar % 8]; }
    // Semitones from A2 of a scale degree (any, negative or past the octave).
    int Pitch(int degree) const {
        const int octave = static_cast<int>(std::floor(degree / 7.0));
        const int step = degree - octave * 7;
        return p.root + 12 * octave + p.scale[static_cast<std::size_t>(step)];
    }
    static float Hz(int semitones) {
        return 110.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
    }
    float BarStart(int bar) const { return static_cast<float>(bar * BeatsPerBar) * beat; }

    void CalmBar(Signal& out, int bar) {
        const int chord = ChordOf(bar);
        const float at = BarStart(bar), barLength = BeatsPerBar * beat;
        // A pad of the triad, warm and slow.
        for (int third : {0, 2, 4})
            s.Mix(out, Pad(barLength + 0.6f, Hz(Pitch(chord + third) + 12)), at, 0.11f);
        // Bass on the bar and the half.
        for (int half = 0; half < 2; ++half)
            s.Mix(out, Bass(beat * 2, Hz(Pitch(chord) - 12)), at + half * beat * 2, 0.35f);
        // Arpeggio in eighths, rising and falling through the chord.
        const int shape[8] = {0, 2, 4, 7, 4, 2, 4, 2};
        for (int e = 0; e < 8; ++e)
            s.Mix(out, s.Pluck(0.6f, Hz(Pitch(chord + shape[e]) + 12), p.brightness),
                  at + e * beat / 2, Section(bar) == 0 ? 0.09f : 0.07f);
        // The tune from the second section on; the answer in the bridge.
        if (Section(bar) == 0) return;
        const auto& line = Section(bar) == 2 ? p.answer : p.motif;
        const int half = bar % 2; // the tune spans two bars
        for (int e = 0; e < 8; ++e) {
            const int degree = line[static_cast<std::size_t>(half * 8 + e)];
            if (degree < 0) continue;
            int held = 1;
            while (e + held < 8 && line[static_cast<std::size_t>(half * 8 + e + held)] < 0)
                ++held;
            const float hz = Hz(Pitch(ChordOf(bar - half) + degree) + 24);
            s.Mix(out, Lead(held * beat / 2, hz), at + e * beat / 2, 0.16f);
            if (p.bells) s.Mix(out, Bell(hz * 2), at + e * beat / 2, 0.05f);
        }
    }

    void TenseBar(Signal& out, int bar) {
        const int chord = ChordOf(bar);
        const float at = BarStart(bar);
        for (int b = 0; b < BeatsPerBar; ++b) {
            const float t = at + b * beat;
            if (b % 2 == 0) s.Mix(out, Kick(), t, 0.8f);
            if (b % 2 == 1) s.Mix(out, Snare(), t, 0.45f);
            if (b == 3) s.Mix(out, Kick(), t + beat / 2, 0.6f); // a push into the next bar
            for (int sixteenth = 0; sixteenth < 4; ++sixteenth)
                s.Mix(out, Hat(), t + sixteenth * beat / 4, sixteenth % 2 ? 0.08f : 0.14f);
        }
        // Driving bass: eighths on the root, an octave jump on the off-beats.
        for (int e = 0; e < 8; ++e)
            s.Mix(out, Drive(beat / 2, Hz(Pitch(chord) - 12 + (e % 2 ? 12 : 0))), at + e * beat / 2,
                  0.3f);
        // Stabs of the chord on the off-beat of two and four.
        for (int b : {1, 3}) {
            Signal stab;
            for (int third : {0, 2, 4})
                s.Mix(stab, Saw(beat * 0.4f, Hz(Pitch(chord + third) + 12)), 0, 0.2f);
            s.LowPass(stab, 2400);
            s.Mix(out, stab, at + b * beat + beat / 2, 0.35f);
        }
    }

    Signal Pad(float seconds, float hz) {
        Signal pad;
        for (float detune : {0.996f, 1.004f})
            s.Mix(pad, s.Tone(seconds, hz * detune, hz * detune, 0, Wave::Saw), 0, 0.5f);
        s.LowPass(pad, 1100);
        s.Shape(pad, 0.5f, 0.4f);
        s.Gate(pad, seconds - 0.6f, 0.6f);
        return pad;
    }
    Signal Bass(float seconds, float hz) {
        Signal bass = s.Tone(seconds, hz, hz, 0, Wave::Triangle);
        s.Shape(bass, 0.01f, 1.5f);
        s.Gate(bass, seconds * 0.85f, seconds * 0.15f);
        return bass;
    }
    Signal Lead(float seconds, float hz) {
        Signal lead = s.Tone(seconds + 0.2f, hz, hz, 0, p.lead);
        s.LowPass(lead, 2600);
        s.Shape(lead, 0.03f, 1.2f);
        s.Gate(lead, seconds, 0.2f);
        return lead;
    }
    Signal Bell(float hz) { return s.Struck(1.2f, {{hz, 0.5f, 3}, {hz * 2.76f, 0.2f, 5}}); }
    Signal Kick() {
        Signal kick = s.Tone(0.3f, 160, 45, 0.05f, Wave::Sine);
        s.Shape(kick, 0.001f, 12);
        return kick;
    }
    Signal Snare() {
        Signal snare = s.Noise(0.2f);
        s.BandPass(snare, 1900, 0.7f);
        s.Mix(snare, s.Tone(0.2f, 200, 180, 0, Wave::Sine), 0, 0.6f);
        s.Shape(snare, 0.001f, 22);
        return snare;
    }
    Signal Hat() {
        Signal hat = s.Noise(0.05f);
        s.HighPass(hat, 7000);
        s.Shape(hat, 0.0005f, 70);
        return hat;
    }
    Signal Drive(float seconds, float hz) {
        Signal bass = s.Tone(seconds, hz, hz, 0, Wave::Saw);
        s.LowPass(bass, 700, 1.2f);
        s.Shape(bass, 0.005f, 4);
        s.Gate(bass, seconds * 0.8f, seconds * 0.2f);
        return bass;
    }
    Signal Saw(float seconds, float hz) {
        Signal saw = s.Tone(seconds, hz, hz, 0, Wave::Saw);
        s.Shape(saw, 0.004f, 8);
        return saw;
    }
    // Whatever rings past the end comes in again at the start, so the loop has no seam.
    void Loop(Signal& layer) const {
        const std::size_t loop = s.Samples(length);
        if (layer.size() < loop) layer.resize(loop, 0.0f);
        for (std::size_t i = loop; i < layer.size(); ++i)
            layer[(i - loop) % loop] += layer[i];
        layer.resize(loop);
    }

    const Piece& p;
    Synth s;
    float beat, length;
};
} // namespace

namespace MusicScore {
int ThemeOfEpisode(int episodeId) {
    const int last = static_cast<int>(std::size(Pieces)) - 1;
    return std::clamp(episodeId + 1, 1, last);
}

struct Composition::Work {
    explicit Work(int theme)
        : composer(Pieces[std::clamp(theme, 0, Last)]), steps(composer.Steps(music)) {}
    static constexpr int Last = static_cast<int>(std::size(Pieces)) - 1;
    Composer composer;
    MusicTheme music;
    std::vector<std::function<void()>> steps;
    std::size_t done = 0;
};

Composition::Composition(int theme) : work(std::make_unique<Work>(theme)) {}
Composition::~Composition() = default;
Composition::Composition(Composition&&) noexcept = default;
Composition& Composition::operator=(Composition&&) noexcept = default;

bool Composition::Step() {
    if (work->done == work->steps.size()) return false;
    work->steps[work->done++]();
    return work->done < work->steps.size();
}

std::size_t Composition::StepCount() const {
    return work->steps.size();
}

MusicTheme Composition::Take() {
    while (Step()) {
    }
    return std::move(work->music);
}

MusicTheme Compose(int theme) {
    return Composition(theme).Take();
}
} // namespace MusicScore
