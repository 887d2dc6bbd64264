#pragma once
// Ogg Vorbis of a mono sound, encoded with fixed settings and stream number, so the same
// samples give the same file.
#include "app/audio/Synth.hpp"

#include <string>
#include <vector>

std::vector<unsigned char> EncodeOgg(const Signal& samples, int sampleRate);
