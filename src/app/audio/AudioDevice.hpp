#pragma once
// The sound card: opens SDL's default output, plays what the game asks Audio for and keeps
// the mixer in step with the music and sound switches and volumes. Without a device the game
// runs silent, and says so in one log line.
#include "app/audio/EventSounds.hpp"
#include "app/audio/Mixer.hpp"
#include "app/audio/SoundBank.hpp"

#include <SDL.h>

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
    // False when there is no sound: no audio system or no device.
    bool Open();
    static void Fill(void* self, Uint8* stream, int bytes);
    void Play(const std::string& name);

    SoundBank bank;
    Mixer mixer{bank};
    SDL_AudioDeviceID device = 0;
    bool audioStarted = false;
    std::set<std::string> unknownNames;
    EventSounds events{[this](const Cue& cue) { Play(cue.name); }};
};
