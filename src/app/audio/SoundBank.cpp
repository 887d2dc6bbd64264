/*
 * Loads a folder of .ogg files in one go at construction: each is read whole, decoded and kept
 * under its file name without the extension, and Find then only looks in that map.
 */
#include "app/audio/SoundBank.hpp"

#include "app/audio/OggDecode.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Resources.hpp"

#include <fstream>
#include <iterator>

namespace {
// A file that cannot be opened gives no bytes, which DecodeOgg refuses.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

SoundBank::SoundBank(const std::filesystem::path& folder) {
    const std::filesystem::path from = folder.empty() ? Resources::Root() / "Sounds" : folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        if (entry.path().extension() != ".ogg") continue;
        auto sound = DecodeOgg(ReadFile(entry.path()));
        // Only the samples are kept, not their rate, so every sound must already have the bank's.
        if (!sound || sound->sampleRate != SampleRate) {
            Debug::LogError("The sound " + entry.path().string() + " could not be read");
            continue;
        }
        effects_[entry.path().stem().string()] = std::move(sound->samples);
    }
    if (error) Debug::LogError("No sounds in " + from.string() + ": " + error.message());
}

const std::vector<float>* SoundBank::Find(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}
