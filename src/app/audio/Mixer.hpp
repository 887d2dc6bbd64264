#pragma once
// Mixes the playing effects and the music loop into output samples. SDL-free: the audio
// device calls Mix from its own thread while holding its lock, and so does every other call.
#include "app/audio/SoundBank.hpp"

#include <string>
#include <vector>

class Mixer {
  public:
    static constexpr int MaxVoices = 24;

    explicit Mixer(const SoundBank& bank);
    // Starts an effect; false for a name without a sound. The oldest voice gives way when
    // all are busy.
    bool Play(const std::string& name);
    // Turning sound off also silences the effects already playing.
    void SetEnabled(bool music, bool sound);
    // Each 0 to 1; the master scales both.
    void SetVolumes(float master, float music, float effects);
    // Fills `count` mono samples.
    void Mix(float* out, int count);
    int playingVoices() const { return static_cast<int>(voices.size()); }

  private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t position;
    };
    const SoundBank& bank;
    std::vector<Voice> voices;
    std::size_t musicPosition = 0;
    bool musicOn = true, soundOn = true;
    float musicGain, effectGain;
};
