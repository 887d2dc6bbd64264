// Makes every effect under assets/Sounds/ from code, as Ogg Vorbis.
//   make_sounds           writes them
//   make_sounds --check   tells (and fails) when a committed sound is missing, left over, or
//                         no longer what the generator makes
#include "OggWriter.hpp"
#include "SoundDesign.hpp"
#include "SoundMatch.hpp"

#include "app/audio/OggDecode.hpp"
#include "app/audio/SoundBank.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an exception, so Check hands the decoder
// no bytes for a missing sound.
std::vector<unsigned char> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clears out stale sounds before writing: an .ogg whose stem is not a name in the set is deleted,
// so a renamed effect leaves no old file behind. Files with other extensions stay.
int Write(const SoundSet& set, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".ogg" && !set.count(entry.path().stem().string()))
            fs::remove(entry.path());
    std::size_t bytes = 0;
    for (const auto& [name, samples] : set) {
        const auto ogg = EncodeOgg(samples, SoundBank::SampleRate);
        std::ofstream(folder / (name + ".ogg"), std::ios::binary)
            .write(reinterpret_cast<const char*>(ogg.data()),
                   static_cast<std::streamsize>(ogg.size()));
        bytes += ogg.size();
    }
    std::cout << "Wrote " << set.size() << " sounds, " << bytes / 1024 << " KiB, to " << folder
              << "\n";
    return 0;
}

// Goes through every sound before returning, so one run reports all the faults, and any fault
// makes the exit code 1. It compares decoded samples, not file bytes, and changes nothing on disk.
int Check(const SoundSet& set, const fs::path& folder) {
    int faults = 0;
    std::set<std::string> found;
    // Iterating a folder that does not exist would throw; skipped, each sound is then reported on
    // its own below.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".ogg") found.insert(entry.path().stem().string());
    for (const std::string& name : found)
        if (!set.count(name)) {
            std::cerr << name << ".ogg: the generator makes no such sound\n";
            ++faults;
        }
    for (const auto& [name, samples] : set) {
        const auto decoded = DecodeOgg(ReadFile(folder / (name + ".ogg")));
        std::string problem;
        // The order matters: the samples are reached only once decoding succeeded, and
        // CompareSounds takes a single rate for both signals, so the rates must already agree.
        if (!decoded)
            problem = "missing or unreadable";
        else if (decoded->sampleRate != SoundBank::SampleRate)
            problem = "sampled at " + std::to_string(decoded->sampleRate) + " Hz";
        else
            problem = CompareSounds(samples, decoded->samples, SoundBank::SampleRate);
        if (!problem.empty()) {
            std::cerr << name << ".ogg: " << problem << "\n";
            ++faults;
        }
    }
    if (faults) std::cerr << "Run make_sounds to make the sounds again.\n";
    return faults ? 1 : 0;
}
} // namespace

// Both modes design the full set first. Only the first argument is looked at, and anything other
// than --check there, or no argument, writes the files.
int main(int argc, char** argv) {
    const fs::path folder = fs::path(TARNVALE_ASSETS_DIR) / "Sounds";
    const SoundSet set = DesignSounds();
    if (argc > 1 && std::string(argv[1]) == "--check") return Check(set, folder);
    return Write(set, folder);
}
