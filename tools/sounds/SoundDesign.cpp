/*
 * Gathers the four groups' sounds into one map and seeds each synth from a hash of its name.
 */
#include "SoundDesign.hpp"

#include "app/audio/SoundBank.hpp"

Synth SynthFor(const std::string& name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    // Unsigned, so plain char's sign cannot alter the seed.
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return Synth(SoundBank::SampleRate, hash);
}

SoundSet DesignSounds() {
    SoundSet set;
    AddGunSounds(set);
    AddFoleySounds(set);
    AddVoiceSounds(set);
    AddStingSounds(set);
    return set;
}
