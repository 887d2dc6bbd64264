#pragma once
// Whether the fight is on, for the music: tense from the moment an enemy spots the player,
// shoots or hurts him, until AwareSeconds pass with none of that; calm otherwise. The
// player's own shots alone do not make it tense.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "kit/shooter/ShooterEvents.hpp"

class MusicMood {
  public:
    static constexpr float AwareSeconds = 8.0f;

    MusicMood();
    ~MusicMood();
    MusicMood(const MusicMood&) = delete;
    MusicMood& operator=(const MusicMood&) = delete;

    // Once a frame with the real time passed.
    void Update(float seconds) { clock += seconds; }
    bool Tense() const { return clock - lastAware < AwareSeconds; }
    // The fight is over (the level left): calm at once.
    void Calm() { lastAware = clock - AwareSeconds; }

  private:
    void Aware() { lastAware = clock; }
    float clock = 0;
    float lastAware = -AwareSeconds;
    EventToken spotted, shot, hurt;
};
