#pragma once
// What happens in a fight, told as it happens to whoever presents it: the sounds, the gun's
// kick, casings. Play never listens to these, so nothing a listener does can change play.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <cstdint>

class Collider;
class Transform;

enum class Fighter : std::uint8_t { Player, Enemy };

// A shot, from the muzzle to where it ended (the first pellet's end for a shotgun).
struct ShotFired {
    Fighter by = Fighter::Player;
    GunShape gun = GunShape::AssaultRifle;
    Vector3 from;
    Vector3 to;
};

// A reload goes through these in order; the share of the reload time at which each comes is
// ReloadStepShare, for the reload's motion to follow the same beats.
enum class ReloadStep : std::uint8_t { Begin, MagazineOut, MagazineIn, Chamber };
inline constexpr ReloadStep ReloadSteps[] = {ReloadStep::Begin, ReloadStep::MagazineOut,
                                             ReloadStep::MagazineIn, ReloadStep::Chamber};
constexpr float ReloadStepShare(ReloadStep step) {
    switch (step) {
    case ReloadStep::Begin:
        return 0.0f;
    case ReloadStep::MagazineOut:
        return 0.2f;
    case ReloadStep::MagazineIn:
        return 0.6f;
    case ReloadStep::Chamber:
        return 0.85f;
    }
    return 0.0f;
}

struct ShooterEvents {
    static inline Event<const ShotFired&> Shot;
    // The player's reload reached a step, with the weapon in hand.
    static inline Event<ReloadStep, GunShape> Reload;
    // The trigger was pulled on an empty clip.
    static inline Event<GunShape> DryFire;
    // The player took another weapon in hand (not the one a level starts with).
    static inline Event<GunShape> WeaponSwitched;
    // A bullet struck a body.
    static inline Event<Vector3, bool /*headshot*/> FleshHit;
    // A bullet struck the arena, on a surface of this make.
    static inline Event<Vector3, Surface> SurfaceHit;
    static inline Event<Fighter, Vector3, Surface> Footstep;
    // An enemy died where it stood.
    static inline Event<Vector3, bool /*headshot*/> Killed;
    // A falling body reached the ground.
    static inline Event<Vector3> BodyFell;
    // The player was hurt by an attacker standing there.
    static inline Event<float /*damage*/, Vector3 /*attacker*/> PlayerHurt;
    // An enemy that did not know of the player saw him, or took to cover; where it stands.
    static inline Event<Vector3> EnemySpotted;
    static inline Event<Vector3> EnemyTookCover;
};

// What the solid part of a collider is made of: the surface its picture shows.
Surface SurfaceOf(const Collider& collider);
// The surface under a point (a foot), Painted where nothing solid is close below.
Surface SurfaceBelow(Vector3 point);

// Counts a walker's strides and raises a footstep, on what is underfoot, at each one.
class Footsteps {
  public:
    explicit Footsteps(Fighter walker, float strideMetres) : who(walker), stride(strideMetres) {}
    // `metres` walked this frame by feet now at `feet`.
    void Walk(Vector3 feet, float metres);
    // Feet back on the ground after a fall: a step at once.
    void Land(Vector3 feet);

  private:
    Fighter who;
    float stride;
    float travelled = 0;
};
