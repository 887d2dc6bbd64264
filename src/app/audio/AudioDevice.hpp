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

class WavFile;

class AudioDevice {
  public:
    enum class Output { Card, Recording };
    // Recording mixes into memory for Record, every theme composed before play goes on, so
    // the same run sounds the same.
    explicit AudioDevice(Output output = Output::Card);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Once a frame, on the main thread.
    void Update();
    // Recording only: mixes the next `seconds` into the file.
    void Record(WavFile& file, float seconds);

  private:
    void Play(const Cue& cue);
    void FollowPlay();

    AlDevice device;
    std::unique_ptr<SoundBank> bank; // decoded only for a device that opened
    std::unique_ptr<SoundStage> stage;
    std::unique_ptr<MusicDeck> music;
    MusicMood mood;
    std::set<std::string> unknownNames;
    bool hrtfAsked = false;
    bool recording = false;
    float owed = 0; // frames of a recording not yet mixed
    static constexpr float RoomSeconds = 0.25f;
    float sinceRoom = RoomSeconds;
    EventSounds events{[this](const Cue& cue) { Play(cue); }};
};
