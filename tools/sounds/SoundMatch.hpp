#pragma once
// Whether a decoded sound is still what the generator makes: the same length, and in every
// stretch of 20 ms the same loudness in each of four bands (lows, low mids, high mids, highs)
// within a few decibels. Lossy coding moves the samples themselves, never that.
#include "app/audio/Synth.hpp"

#include <string>

// Empty when they match, else what differs.
std::string CompareSounds(const Signal& made, const Signal& decoded, int sampleRate);
