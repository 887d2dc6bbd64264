#pragma once
// Every effect of the game, made by tools/sounds and loaded from assets/Sounds/ by name.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class SoundBank {
  public:
    static constexpr int SampleRate = 44100;

    // The effects of `folder`, assets/Sounds/ when empty. A file that does not decode is
    // reported and left out.
    explicit SoundBank(const std::filesystem::path& folder = {});
    // The effect's mono samples in -1..1, or null for a name that has no sound.
    const std::vector<float>* Find(const std::string& name) const;
    const std::map<std::string, std::vector<float>>& effects() const { return effects_; }

  private:
    std::map<std::string, std::vector<float>> effects_;
};
