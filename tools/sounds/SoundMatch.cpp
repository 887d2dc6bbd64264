#include "SoundMatch.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr float FrameSeconds = 0.02f;
// Bands quieter than this below the sound's loudest band are noise the coder may drop.
constexpr float FloorDb = 40.0f;
constexpr float ToleranceDb = 4.0f;

struct Band {
    float low, high; // Hz; 0 for no edge
};
constexpr std::array<Band, 4> Bands{{{0, 300}, {300, 1500}, {1500, 5000}, {5000, 12000}}};

// Energy of each band in each frame, in decibels.
std::vector<std::array<float, 4>> Profile(const Signal& s, int rate) {
    const Synth synth(rate);
    const std::size_t frame = synth.Samples(FrameSeconds);
    const std::size_t frames = (s.size() + frame - 1) / frame;
    std::vector<std::array<float, 4>> out(frames);
    for (std::size_t b = 0; b < Bands.size(); ++b) {
        Signal band = s;
        if (Bands[b].high > 0) synth.LowPass(band, Bands[b].high);
        if (Bands[b].low > 0) synth.HighPass(band, Bands[b].low);
        for (std::size_t f = 0; f < frames; ++f) {
            double energy = 1e-12;
            for (std::size_t i = f * frame; i < std::min(band.size(), (f + 1) * frame); ++i)
                energy += static_cast<double>(band[i]) * band[i];
            out[f][b] = static_cast<float>(10 * std::log10(energy));
        }
    }
    return out;
}
} // namespace

std::string CompareSounds(const Signal& made, const Signal& decoded, int sampleRate) {
    const std::size_t slack = static_cast<std::size_t>(sampleRate / 100);
    if (decoded.size() + slack < made.size() || decoded.size() > made.size() + slack)
        return "length " + std::to_string(decoded.size()) + " samples, the generator makes " +
               std::to_string(made.size());
    const auto want = Profile(made, sampleRate), got = Profile(decoded, sampleRate);
    float loudest = -1000;
    for (const auto& frame : want)
        for (float db : frame)
            loudest = std::max(loudest, db);
    for (std::size_t f = 0; f < std::min(want.size(), got.size()); ++f)
        for (std::size_t b = 0; b < Bands.size(); ++b) {
            // Only where the generator has something: the coder smears a sharp start a few
            // milliseconds early, into what was silence.
            if (want[f][b] < loudest - FloorDb) continue;
            if (std::fabs(want[f][b] - got[f][b]) > ToleranceDb)
                return "band " + std::to_string(b) + " at " +
                       std::to_string(static_cast<int>(f * 20)) + " ms is " +
                       std::to_string(got[f][b] - want[f][b]) + " dB off the generator's";
        }
    return {};
}
