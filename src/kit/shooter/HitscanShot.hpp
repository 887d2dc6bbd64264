#pragma once
#include "engine/core/Math.hpp"
#include "kit/shooter/CharacterDamage.hpp"

class Transform;

struct ShotResult {
    bool hitSomething = false;
    Vector3 point;
    Ref<CharacterDamage> character; // the NPC hit, if any
    bool headshot = false;
    bool assisted = false;
};

// One bullet: a ray from the shooter that damages the NPC whose hit box it meets first.
// With assist on, a ray that misses every NPC but passes within assistDegrees of an unhidden
// NPC's body hits that body instead. A head hit's damage is scaled by headshotScale first.
class HitscanShot {
  public:
    static ShotResult Fire(Vector3 origin, Vector3 direction, float range, float damage,
                           const Transform* shooter, float assistDegrees, float headshotScale = 1);
};
