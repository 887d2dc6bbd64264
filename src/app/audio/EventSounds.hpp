#pragma once
// Turns what the kit and the game say happened into sounds, each from where it happened:
// shots by weapon, reload steps, dry fire, weapon switches, hits on bodies and surfaces,
// footsteps by surface, deaths and falls, the player hurt from a direction, enemy shouts,
// the mission's end and the daily reward.
#include "app/audio/Cue.hpp"
#include "engine/core/Event.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EventSounds {
  public:
    using Sink = std::function<void(const Cue&)>;
    explicit EventSounds(Sink sink);
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    static std::string ShotSound(GunShape gun);
    static std::string ReloadSound(ReloadStep step);
    static std::string ImpactSound(Surface surface);
    static std::string StepSound(Surface surface);

  private:
    void Shot(const ShotFired& shot);
    void Hurt(float damage, Vector3 attacker);
    void Shout(const std::string& name, Vector3 at);
    // A pitch within `spread` of 1, from a generator of our own: play's stays untouched.
    float Vary(float spread);

    Sink sink;
    std::vector<std::function<void()>> unsubscribe;
    // The game clock of the last shout: a squad spotting the player at once is one shout.
    float lastShout = -100;
    std::uint32_t variation = 0x9e3779b9u;
};
