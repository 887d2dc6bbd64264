/*
 * Writes a PCM header whose two size fields are provisional, then appends clamped samples as
 * 16-bit values while counting their bytes. The destructor seeks back and puts the real sizes in,
 * so until then the header announces no audio.
 */
#include "app/audio/WavFile.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint16_t Channels = 2, Bits = 16;

void Put32(std::ofstream& out, std::uint32_t v) {
    // Lowest byte first, as RIFF wants, whatever the machine's own order.
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
} // namespace

WavFile::WavFile(const std::string& path, int sampleRate)
    : out(path, std::ios::binary | std::ios::trunc) {
    if (!out) return;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    out.write("RIFF", 4);
    Put32(out, 36); // filled in at close
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, Channels);
    Put32(out, rate);
    // Bytes per second: 48000 Hz gives 48000 * 2 * 16 / 8 = 192000.
    Put32(out, rate * Channels * Bits / 8);
    Put16(out, Channels * Bits / 8);
    Put16(out, Bits);
    out.write("data", 4);
    Put32(out, 0);
}

void WavFile::Append(const float* stereo, int frames) {
    if (!IsOpen()) return;
    for (int i = 0; i < frames * Channels; ++i) {
        const float v = std::clamp(stereo[i], -1.0f, 1.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    dataBytes += static_cast<std::uint32_t>(frames) * Channels * Bits / 8;
}

WavFile::~WavFile() {
    if (!out.is_open()) return;
    out.seekp(4);
    // The 44-byte header less the 8 bytes of the RIFF tag and this field.
    Put32(out, 36 + dataBytes);
    out.seekp(40);
    Put32(out, dataBytes);
}
