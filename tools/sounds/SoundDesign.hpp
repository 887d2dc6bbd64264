#pragma once
// Every effect of the game, designed in code: by the name the game asks for it.
#include "app/audio/Synth.hpp"

#include <map>
#include <string>

using SoundSet = std::map<std::string, Signal>;

SoundSet DesignSounds();

// Each sound draws its noise from a generator of its own, seeded by its name, so changing
// one sound's recipe leaves every other sound as it was.
Synth SynthFor(const std::string& name);

// The groups, each in a file of its own.
void AddGunSounds(SoundSet& set);
void AddFoleySounds(SoundSet& set);
void AddVoiceSounds(SoundSet& set);
void AddStingSounds(SoundSet& set);
