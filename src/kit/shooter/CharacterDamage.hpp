#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

#include <vector>

// Hit points of an NPC. Its head and body colliders carry HitBox components pointing here.
class CharacterDamage : public Behaviour {
  public:
    // An NPC died: (it was marked good, the killing hit was a headshot).
    static inline Event<bool, bool> OnNPCKilled;

    float hitPoints = 100.0f;
    // Friendly NPCs carry the mark; their kills count apart.
    bool good = false;
    // A head hit deals this many times the weapon's damage.
    float headshotMultiplier = 4.0f;
    // Components implementing CharacterDeathReceiver, told once when the NPC dies. With none
    // bound the NPC's object deactivates itself.
    std::vector<Ref<Component>> onDeath;

    // Seconds of scaled time of the last hit (-1: never), where it came from and whether it
    // struck the head, so the NPC's behaviour and its figure can react to being shot.
    float lastHitTime = -1.0f;
    Vector3 lastAttackerPosition;
    bool lastHitHeadshot = false;

    void ApplyDamage(float damage, bool headshot, Vector3 attackerPosition);
    bool IsDead() const { return dead; }

  private:
    void Die(bool headshot);
    bool dead = false;
};
