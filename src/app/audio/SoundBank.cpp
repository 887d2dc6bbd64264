/*
 * Builds every sound when the bank is constructed and afterwards only hands out pointers to them.
 * Effects are single synth calls or a few sounds mixed at offsets; the music is laid out on a beat
 * grid and folded into a loop. The maps and samples don't change after construction, so a pointer
 * from Find holds as long as the bank does.
 */
#include "app/audio/SoundBank.hpp"

#include "app/audio/Synth.hpp"

#include <cmath>

namespace {
// Pitch of the note `semitones` away from A 110 Hz.
float Note(int semitones) {
    // Twelve semitones double the pitch: 12 gives 220 Hz, -12 gives 55 Hz and 3 about 130.8 Hz.
    return 110.0f * std::pow(2.0f, semitones / 12.0f);
}

// Notes start step seconds apart and overlap, as each lasts 0.35 seconds. Four notes at a step of
// 0.1 start at 0, 0.1, 0.2 and 0.3, so the chime lasts 0.65 seconds.
std::vector<float> Chime(Synth& synth, const std::vector<int>& notes, float step) {
    std::vector<float> out;
    for (std::size_t i = 0; i < notes.size(); ++i)
        synth.Mix(out, synth.Sweep(0.35f, Note(notes[i]), Note(notes[i]), 7.0f, false),
                  step * static_cast<float>(i), 0.5f);
    Synth::Normalise(out, 0.7f);
    return out;
}

std::vector<float> HiHat(Synth& synth) {
    std::vector<float> out = synth.Silence(0.05f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = synth.NextNoise() * std::exp(-80.0f * static_cast<float>(i) / synth.sampleRate());
    return out;
}

// Eight seconds in A minor (Am F C G), two seconds a chord: bass on the beat, an arpeggio
// on the eighths and a hi-hat between the beats. The tail wraps round so the loop is seamless.
std::vector<float> MusicLoop(Synth& synth) {
    constexpr float Beat = 0.5f, Length = 8.0f;
    // Semitones from A, so -4 is F, 3 is C and -2 is G. The chord rows count from the same A: 8,
    // 12, 15 are F, A, C. Roots and rows must stay in the same order.
    const int roots[4] = {0, -4, 3, -2};
    const int chord[4][3] = {{12, 15, 19}, {8, 12, 15}, {15, 19, 22}, {10, 14, 17}};
    std::vector<float> out = synth.Silence(Length);
    std::vector<float> hat = HiHat(synth);
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            float at = (bar * 4 + beat) * Beat;
            float bass = Note(roots[bar] - 12);
            synth.Mix(out, synth.Sweep(Beat, bass, bass, 3.0f, false), at, 0.55f);
            synth.Mix(out, hat, at + Beat / 2, 0.12f);
            for (int eighth = 0; eighth < 2; ++eighth) {
                // Eight eighths run over three notes, so a bar plays 0 1 2 0 1 2 0 1 and the next
                // starts again at 0.
                float pitch = Note(chord[bar][(beat * 2 + eighth) % 3]);
                synth.Mix(out, synth.Sweep(0.3f, pitch, pitch, 9.0f, false), at + eighth * Beat / 2,
                          0.2f);
            }
        }
    }
    // The last arpeggio note starts at 7.75 seconds and rings for 0.3, so about 0.05 seconds spill
    // past the end and are added to the start.
    const std::size_t loop = static_cast<std::size_t>(Length * synth.sampleRate());
    for (std::size_t i = loop; i < out.size(); ++i)
        out[i - loop] += out[i];
    out.resize(loop);
    // Comes after the folding, which can raise the peak.
    Synth::Normalise(out, 0.5f);
    return out;
}
} // namespace

SoundBank::SoundBank() {
    // One synth makes everything and its noise runs on from sound to sound, so reordering the
    // calls that use noise changes their samples.
    Synth synth(SampleRate);
    effects_["ShotPistol"] = synth.Shot(0.2f, 190, 22, 0.5f);
    effects_["ShotRifle"] = synth.Shot(0.25f, 120, 16, 0.8f);
    effects_["ShotSubmachine"] = synth.Shot(0.13f, 230, 30, 0.6f);
    effects_["ShotShotgun"] = synth.Shot(0.5f, 75, 8, 1.2f);
    effects_["ShotSniper"] = synth.Shot(0.8f, 95, 5, 1.0f);
    // The enemies' guns: drier and quieter than the player's own.
    effects_["EnemyShot"] = synth.Shot(0.16f, 160, 26, 0.4f);
    std::vector<float> reload;
    synth.Mix(reload, synth.Sweep(0.04f, 1800, 1500, 60, true), 0.0f, 0.6f);
    synth.Mix(reload, synth.Sweep(0.06f, 900, 700, 50, true), 0.3f, 0.7f);
    effects_["Reload"] = reload;
    effects_["Hit"] = synth.Sweep(0.1f, 320, 140, 30, false);
    effects_["Headshot"] = synth.Sweep(0.3f, 1250, 1150, 12, false);
    effects_["EnemyDeath"] = synth.Sweep(0.6f, 420, 70, 4, true);
    effects_["PlayerHurt"] = synth.Sweep(0.25f, 130, 90, 10, true);
    effects_["Click"] = synth.Sweep(0.04f, 1000, 900, 80, false);
    effects_["Reward"] = Chime(synth, {12, 16, 19, 24}, 0.1f);
    music_ = MusicLoop(synth);
}

const std::vector<float>* SoundBank::Find(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}
