#pragma once
// Every sound of the game, synthesised once at start-up: the effects by name and a short
// music loop. No recorded audio; the same samples every run.
#include <map>
#include <string>
#include <vector>

class SoundBank {
  public:
    static constexpr int SampleRate = 44100;

    SoundBank();
    // The effect's mono samples in -1..1, or null for a name that has no sound.
    const std::vector<float>* Find(const std::string& name) const;
    const std::vector<float>& music() const { return music_; }
    const std::map<std::string, std::vector<float>>& effects() const { return effects_; }

  private:
    std::map<std::string, std::vector<float>> effects_;
    std::vector<float> music_;
};
