// The real game, recording an autoplay run's sound to a file as a player would hear it.
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// The mission lines the run printed (the memory it used is another matter).
std::string Autoplay(const TempFolder& data, const std::string& extra) {
    const std::string command = std::string("'") + TARNVALE_EXE + "' --autoplay 1 --seed 3 " +
                                "--data-dir '" + data.path.string() + "' " + extra + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    pclose(pipe);
    std::string missions;
    for (std::size_t at = out.find("mission "); at != std::string::npos;
         at = out.find("mission ", at + 1))
        missions += out.substr(at, out.find('\n', at) - at) + "\n";
    return missions;
}

std::uint32_t Word(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

TEST(SoundRecording, AFightIsHeardFromWhereItHappensAndChangesNothingOfPlay) {
    TempFolder silent, recorded;
    const std::string file = (recorded / "fight.wav").string();
    const std::string played = Autoplay(silent, "");
    const std::string heard = Autoplay(recorded, "--sound-file '" + file + "'");
    ASSERT_NE(played.find("mission 1:"), std::string::npos) << played;
    EXPECT_EQ(heard, played) << "the sound changed the game";

    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> wav{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(Word(wav, 22, 2), 2u);     // stereo
    EXPECT_EQ(Word(wav, 24, 4), 44100u); // Hz
    EXPECT_EQ(Word(wav, 40, 4), wav.size() - 44);
    // Music and the player's own sounds are the same in both ears; the fight around him is
    // not: left minus right holds the enemies' shots, steps and shouts.
    double both = 0, side = 0;
    for (std::size_t at = 44; at + 4 <= wav.size(); at += 4) {
        const double l = static_cast<std::int16_t>(Word(wav, at, 2)),
                     r = static_cast<std::int16_t>(Word(wav, at + 2, 2));
        both += (l + r) * (l + r);
        side += (l - r) * (l - r);
    }
    EXPECT_GT(both, 0.0);
    EXPECT_GT(side, both * 1e-4) << "nothing off to a side";
    EXPECT_LT(side, both) << "mostly one-sided: the channels are not a stereo mix";
}
} // namespace
