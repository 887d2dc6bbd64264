#pragma once
// The effects in the world, through OpenAL: each sound from where it happens around the
// listener (the player's camera), fainter with distance, muffled when the arena stands in the
// straight line between. A fixed number of voices; when all are busy the faintest at the
// listener gives way to a louder newcomer, and the player's own shot always plays.
#include "app/audio/Cue.hpp"
#include "app/audio/RoomEcho.hpp"
#include "app/audio/SoundBank.hpp"
#include "engine/core/Math.hpp"

#include <AL/al.h>

#include <map>
#include <string>
#include <vector>

class SoundStage {
  public:
    static constexpr int MaxVoices = 32;
    // Distance (metres) within which a sound is at its full loudness, and beyond which it
    // fades no further.
    static constexpr float NearDistance = 2.0f, FarDistance = 80.0f;

    // Needs a current OpenAL context (AlDevice open) for as long as it lives.
    explicit SoundStage(const SoundBank& bank);
    ~SoundStage();
    SoundStage(const SoundStage&) = delete;
    SoundStage& operator=(const SoundStage&) = delete;

    // False for a name without a sound. A cue that finds no free voice and nothing fainter
    // to replace is dropped (and still true).
    bool Play(const Cue& cue);
    void SetListener(Vector3 position, Vector3 forward, Vector3 up);
    // The mean distance to the walls around the listener: how the arena answers back.
    void SetRoom(float metres) { echo.SetSize(metres); }
    // Turning sound off also silences the effects already playing.
    void SetEnabled(bool sound);
    // 0 to 1.
    void SetVolume(float effects);
    // Names of the effects playing now.
    std::vector<std::string> Playing() const;
    // How loud the cue would arrive at the listener, 0 to 1: what a busy stage ranks by.
    float Audibility(const Cue& cue) const;
    // The arena stands between the listener and this point.
    bool Blocked(Vector3 point) const;

  private:
    struct Sound {
        ALuint clear = 0, muffled = 0;
        float loudness = 0; // of its loudest part, 0 to 1
    };
    struct Voice {
        ALuint source = 0;
        std::string name;
        float rank = 0;
        bool own = false;
        bool muffled = false;
    };
    Voice* FreeVoice();
    void Start(Voice& voice, const Sound& sound, const Cue& cue, float rank);
    bool IsPlaying(const Voice& voice) const;
    void ApplyGains();

    RoomEcho echo;
    std::map<std::string, Sound> sounds;
    std::vector<Voice> voices;
    Vector3 listener;
    bool soundOn = true;
    float effectGain;
};
