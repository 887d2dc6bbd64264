/*
 * Has stb_vorbis decode a whole file from memory and keeps the first of its interleaved channels
 * as floats.
 */
#include "app/audio/OggDecode.hpp"

#include <stb_vorbis.h>

#include <cstdlib>

std::optional<DecodedSound> DecodeOgg(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return std::nullopt;
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &pcm);
    if (frames <= 0 || channels <= 0 || !pcm) {
        std::free(pcm);
        return std::nullopt;
    }
    DecodedSound sound;
    sound.sampleRate = rate;
    sound.samples.resize(static_cast<std::size_t>(frames));
    // Frame i of a stereo file starts at index 2i. Dividing by 32768 maps -32768 to exactly -1 and
    // 32767 to just under 1.
    for (int i = 0; i < frames; ++i)
        sound.samples[static_cast<std::size_t>(i)] =
            static_cast<float>(pcm[static_cast<std::size_t>(i) * channels]) / 32768.0f;
    std::free(pcm);
    return sound;
}
