#include "app/audio/SoundBank.hpp"

#include "app/audio/OggDecode.hpp"
#include "app/audio/Synth.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Resources.hpp"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {
// Pitch of the note `semitones` away from A 110 Hz.
float Note(int semitones) {
    return 110.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

Signal Plucked(Synth& synth, float seconds, float hz, float decay) {
    Signal tone = synth.Tone(seconds, hz, hz, 0, Wave::Sine);
    synth.Shape(tone, 0.0025f, decay);
    return tone;
}

// Eight seconds in A minor (Am F C G), two seconds a chord: bass on the beat, an arpeggio
// on the eighths and a hi-hat between the beats. The tail wraps round so the loop is seamless.
Signal MusicLoop(Synth& synth) {
    constexpr float Beat = 0.5f, Length = 8.0f;
    const int roots[4] = {0, -4, 3, -2};
    const int chord[4][3] = {{12, 15, 19}, {8, 12, 15}, {15, 19, 22}, {10, 14, 17}};
    Signal out = synth.Silence(Length);
    Signal hat = synth.Noise(0.05f);
    synth.Shape(hat, 0, 80);
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            float at = static_cast<float>(bar * 4 + beat) * Beat;
            synth.Mix(out, Plucked(synth, Beat, Note(roots[bar] - 12), 3), at, 0.55f);
            synth.Mix(out, hat, at + Beat / 2, 0.12f);
            for (int eighth = 0; eighth < 2; ++eighth)
                synth.Mix(out, Plucked(synth, 0.3f, Note(chord[bar][(beat * 2 + eighth) % 3]), 9),
                          at + static_cast<float>(eighth) * Beat / 2, 0.2f);
        }
    }
    const std::size_t loop = synth.Samples(Length);
    for (std::size_t i = loop; i < out.size(); ++i)
        out[i - loop] += out[i];
    out.resize(loop);
    Synth::Normalise(out, 0.5f);
    return out;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

SoundBank::SoundBank(const std::filesystem::path& folder) {
    const std::filesystem::path from = folder.empty() ? Resources::Root() / "Sounds" : folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        if (entry.path().extension() != ".ogg") continue;
        auto sound = DecodeOgg(ReadFile(entry.path()));
        if (!sound || sound->sampleRate != SampleRate) {
            Debug::LogError("The sound " + entry.path().string() + " could not be read");
            continue;
        }
        effects_[entry.path().stem().string()] = std::move(sound->samples);
    }
    if (error) Debug::LogError("No sounds in " + from.string() + ": " + error.message());
    Synth synth(SampleRate);
    music_ = MusicLoop(synth);
}

const std::vector<float>* SoundBank::Find(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}
