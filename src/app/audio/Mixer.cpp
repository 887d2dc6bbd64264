/*
 * Adds the looping music and the active effects sample by sample and squeezes each sum into range.
 * Voices point at the bank's samples instead of copying them, so the bank must outlive the mixer.
 */
#include "app/audio/Mixer.hpp"

#include <cmath>

namespace {
constexpr float MusicGain = 0.35f, EffectGain = 0.6f;

// Keeps loud moments (many shots at once) from clipping harshly.
float SoftClip(float x) {
    // Quiet sums pass almost unchanged, 0.1 as about 0.1, while 2 becomes about 0.96.
    return std::tanh(x);
}
} // namespace

Mixer::Mixer(const SoundBank& bank_) : bank(bank_), musicGain(MusicGain), effectGain(EffectGain) {}

bool Mixer::Play(const std::string& name) {
    const std::vector<float>* samples = bank.Find(name);
    if (!samples) return false;
    // A known name counts as played even when sound is off, so the caller doesn't report it as
    // missing.
    if (!soundOn) return true;
    if (static_cast<int>(voices.size()) >= MaxVoices) voices.erase(voices.begin());
    voices.push_back({samples, 0});
    return true;
}

void Mixer::SetEnabled(bool music, bool sound) {
    musicOn = music;
    soundOn = sound;
    if (!soundOn) voices.clear();
}

void Mixer::SetVolumes(float master, float music, float effects) {
    musicGain = MusicGain * master * music;
    effectGain = EffectGain * master * effects;
}

void Mixer::Mix(float* out, int count) {
    const std::vector<float>& music = bank.music();
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        if (musicOn && !music.empty()) {
            sum += music[musicPosition] * musicGain;
            // Moves only while music is on, so it resumes where it stopped.
            musicPosition = (musicPosition + 1) % music.size();
        }
        for (Voice& v : voices)
            if (v.position < v.samples->size()) sum += (*v.samples)[v.position++] * effectGain;
        out[i] = SoftClip(sum);
    }
    // Finished voices go after the loop, since erasing inside it would upset the iteration.
    std::erase_if(voices, [](const Voice& v) { return v.position >= v.samples->size(); });
}
