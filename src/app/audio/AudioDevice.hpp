#pragma once
// The sound card: opens OpenAL's default output, plays what happens in the world from where it
// happens, with the listener on the main camera, plays the menu's or the episode's music as
// tense as the fight, and keeps both in step with the music and sound switches and volumes. Without
// a device the game runs silent, and says so in one log line.
#include "app/audio/AlDevice.hpp"
#include "app/audio/EventSounds.hpp"
#include "app/audio/MusicDeck.hpp"
#include "app/audio/MusicMood.hpp"
#include "app/audio/SoundBank.hpp"
#include "app/audio/SoundStage.hpp"

#include <memory>
#include <set>
#include <string>

class AudioDevice {
  public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Once a frame, on the main thread.
    void Update();

  private:
    void Play(const Cue& cue);
    void FollowPlay();

    AlDevice device;
    SoundBank bank;
    std::unique_ptr<SoundStage> stage;
    std::unique_ptr<MusicDeck> music;
    MusicMood mood;
    std::set<std::string> unknownNames;
    EventSounds events{[this](const Cue& cue) { Play(cue); }};
};
