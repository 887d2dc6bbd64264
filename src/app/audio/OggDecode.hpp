#pragma once
// Decodes an Ogg Vorbis file's first channel into samples in -1..1.
#include <optional>
#include <string>
#include <vector>

struct DecodedSound {
    std::vector<float> samples;
    int sampleRate = 0;
};

std::optional<DecodedSound> DecodeOgg(const std::vector<unsigned char>& bytes);
