#include "app/audio/SoundBank.hpp"

#include "app/audio/Synth.hpp"

#include <cmath>

namespace {
// Pitch of the note `semitones` away from A 110 Hz.
float Note(int semitones) {
    return 110.0f * std::pow(2.0f, semitones / 12.0f);
}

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
                float pitch = Note(chord[bar][(beat * 2 + eighth) % 3]);
                synth.Mix(out, synth.Sweep(0.3f, pitch, pitch, 9.0f, false), at + eighth * Beat / 2,
                          0.2f);
            }
        }
    }
    const std::size_t loop = static_cast<std::size_t>(Length * synth.sampleRate());
    for (std::size_t i = loop; i < out.size(); ++i)
        out[i - loop] += out[i];
    out.resize(loop);
    Synth::Normalise(out, 0.5f);
    return out;
}
} // namespace

SoundBank::SoundBank() {
    Synth synth(SampleRate);
    effects_["ShotPistol"] = synth.Shot(0.2f, 190, 22, 0.5f);
    effects_["ShotMachinePistol"] = synth.Shot(0.12f, 250, 32, 0.55f);
    effects_["ShotSmg"] = synth.Shot(0.14f, 220, 28, 0.6f);
    effects_["ShotAssaultRifle"] = synth.Shot(0.25f, 120, 16, 0.8f);
    effects_["ShotCarbine"] = synth.Shot(0.22f, 140, 18, 0.7f);
    effects_["ShotShotgun"] = synth.Shot(0.5f, 75, 8, 1.2f);
    effects_["ShotSniperRifle"] = synth.Shot(0.8f, 95, 5, 1.0f);
    // The enemies' guns: drier and quieter than the player's own.
    effects_["EnemyShot"] = synth.Shot(0.16f, 160, 26, 0.4f);
    effects_["ReloadBegin"] = synth.Sweep(0.05f, 600, 500, 60, false);
    effects_["ReloadMagazineOut"] = synth.Sweep(0.04f, 1800, 1500, 60, true);
    effects_["ReloadMagazineIn"] = synth.Sweep(0.06f, 900, 700, 50, true);
    effects_["ReloadChamber"] = synth.Sweep(0.08f, 1400, 1100, 40, true);
    effects_["DryFire"] = synth.Sweep(0.03f, 2500, 2200, 120, true);
    effects_["WeaponSwitch"] = synth.Sweep(0.12f, 700, 900, 25, true);
    effects_["Hit"] = synth.Sweep(0.1f, 320, 140, 30, false);
    effects_["Headshot"] = synth.Sweep(0.3f, 1250, 1150, 12, false);
    effects_["ImpactWood"] = synth.Shot(0.1f, 420, 45, 0.4f);
    effects_["ImpactStone"] = synth.Shot(0.08f, 900, 60, 0.6f);
    effects_["ImpactMetal"] = synth.Sweep(0.25f, 2400, 2300, 18, false);
    effects_["ImpactGround"] = synth.Shot(0.1f, 110, 50, 0.3f);
    effects_["StepSand"] = synth.Shot(0.09f, 90, 45, 0.5f);
    effects_["StepGrass"] = synth.Shot(0.1f, 80, 40, 0.4f);
    effects_["StepSnow"] = synth.Shot(0.12f, 70, 35, 0.6f);
    effects_["StepConcrete"] = synth.Shot(0.06f, 160, 70, 0.3f);
    effects_["EnemyDeath"] = synth.Sweep(0.6f, 420, 70, 4, true);
    effects_["BodyFall"] = synth.Shot(0.3f, 60, 14, 0.5f);
    effects_["PlayerHurt"] = synth.Sweep(0.25f, 130, 90, 10, true);
    effects_["ShoutSpotted"] = synth.Sweep(0.35f, 260, 330, 5, true);
    effects_["ShoutCover"] = synth.Sweep(0.35f, 300, 220, 5, true);
    effects_["Win"] = Chime(synth, {12, 16, 19, 24, 28}, 0.14f);
    effects_["Loss"] = Chime(synth, {12, 8, 5, 0}, 0.2f);
    effects_["Click"] = synth.Sweep(0.04f, 1000, 900, 80, false);
    effects_["Reward"] = Chime(synth, {12, 16, 19, 24}, 0.1f);
    music_ = MusicLoop(synth);
}

const std::vector<float>* SoundBank::Find(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}
