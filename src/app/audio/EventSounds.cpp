/*
 * Subscribes to the shooter, mission and reward events for as long as the object lives and turns
 * them into cues for the sink. Many handlers only pick a name and a position; shots, hurts and
 * shouts go through methods that decide more, such as whether a shout is dropped. A cue without a
 * position is heard at the listener's ears.
 */
#include "app/audio/EventSounds.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/mission/TargetHandler.hpp"
#include "kit/rewards/DailyRewards.hpp"
#include "kit/shooter/FPSPlayer.hpp"

namespace {
constexpr float ShoutGapSeconds = 1.2f;
// How far from the player's head the sound of being hit is placed, toward the attacker.
constexpr float HurtDistance = 1.0f, HeadHeight = 1.6f;

// Returns the closure that undoes the subscription. It keeps a reference to the event, so the
// event must outlive it.
template <class... Args, class F> std::function<void()> Listen(Event<Args...>& event, F handler) {
    const EventToken token = event.Add(std::function<void(Args...)>(handler));
    return [&event, token] { event.Remove(token); };
}
} // namespace

EventSounds::EventSounds(Sink sink_) : sink(std::move(sink_)) {
    // Copied into the handlers below, since it is a local of this constructor and they outlive it.
    auto play = [this](std::string name, std::optional<Vector3> at = {}) {
        sink({std::move(name), at, false});
    };
    // Sounds heard over and over: each step and each bullet's strike a little different.
    auto varied = [this](std::string name, std::optional<Vector3> at) {
        sink({std::move(name), at, false, Vary(0.08f)});
    };
    unsubscribe = {
        Listen(ShooterEvents::Shot, [this](const ShotFired& shot) { Shot(shot); }),
        Listen(ShooterEvents::Reload,
               [play](ReloadStep step, GunShape) { play(ReloadSound(step)); }),
        Listen(ShooterEvents::DryFire, [play](GunShape) { play("DryFire"); }),
        Listen(ShooterEvents::WeaponSwitched, [play](GunShape) { play("WeaponSwitch"); }),
        Listen(ShooterEvents::FleshHit, [play](Vector3 at, bool) { play("Hit", at); }),
        Listen(ShooterEvents::SurfaceHit,
               [varied](Vector3 at, Surface surface) { varied(ImpactSound(surface), at); }),
        Listen(ShooterEvents::Footstep,
               [varied](Fighter who, Vector3 at, Surface surface) {
                   // The player's own steps are under him, not somewhere in the world.
                   varied(StepSound(surface),
                          who == Fighter::Player ? std::nullopt : std::optional<Vector3>(at));
               }),
        Listen(ShooterEvents::Killed,
               [play](Vector3 at, bool headshot) {
                   // The event's point is raised by 1.6 to place the sound at the head; a headshot
                   // adds a second sound, without a position.
                   play("EnemyDeath", at + Vector3{0, HeadHeight, 0});
                   if (headshot) play("Headshot");
               }),
        Listen(ShooterEvents::BodyFell, [play](Vector3 at) { play("BodyFall", at); }),
        Listen(ShooterEvents::PlayerHurt,
               [this](float damage, Vector3 attacker) { Hurt(damage, attacker); }),
        Listen(ShooterEvents::EnemySpotted,
               [this](Vector3 at) {
                   Shout("ShoutSpotted", at + Vector3{0, HeadHeight, 0});
               }),
        Listen(ShooterEvents::EnemyTookCover,
               [this](Vector3 at) {
                   Shout("ShoutCover", at + Vector3{0, HeadHeight, 0});
               }),
        Listen(FPSPlayer::OnPlayerDied, [play] { play("Loss"); }),
        Listen(TargetHandler::OnPlayerWon,
               [play](int, int, float, bool won) { play(won ? "Win" : "Loss"); }),
        Listen(DailyRewards::OnClaimPrize, [play](int) { play("Reward"); }),
        Listen(TargetHandler::OnFinalSecond, [play](int) { play("CountdownTick"); }),
    };
}

EventSounds::~EventSounds() {
    // The handlers hold `this`, so one left subscribed would call into a destroyed object.
    for (auto& stop : unsubscribe)
        stop();
}

void EventSounds::Shot(const ShotFired& shot) {
    if (shot.by == Fighter::Player)
        sink({ShotSound(shot.gun), std::nullopt, true});
    else
        sink({"EnemyShot", shot.from, false, Vary(0.04f)});
}

void EventSounds::Hurt(float, Vector3 attacker) {
    const FPSPlayer* player = FPSPlayer::Instance.get();
    if (!player) {
        sink({"PlayerHurt", std::nullopt, false});
        return;
    }
    // Only the direction on the ground plane counts: with the player at the origin and the
    // attacker at (3, 0, 4), the sound sits at (0.6, 1.6, 0.8). An attacker straight above leaves
    // no direction to normalise, so the head itself is used.
    const Vector3 head = player->transform->position() + Vector3{0, HeadHeight, 0};
    Vector3 toward = attacker - head;
    toward.y = 0;
    const Vector3 at =
        toward.sqrMagnitude() > 1e-6f ? head + toward.normalized() * HurtDistance : head;
    sink({"PlayerHurt", at, false});
}

void EventSounds::Shout(const std::string& name, Vector3 at) {
    // Both kinds of shout share this gap: after one at 10.0 s, one at 10.9 is dropped and one at
    // 11.3 is heard. The second test lets a shout through when the game clock has gone back, which
    // would otherwise mute shouts until it caught up.
    if (Time::time - lastShout < ShoutGapSeconds && Time::time >= lastShout) return;
    lastShout = Time::time;
    sink({name, at, false});
}

float EventSounds::Vary(float spread) {
    // Unsigned wrap-around serves as the modulus. The low bits of such a sequence repeat soonest,
    // so the upper 24 are used, which a float holds exactly. `unit` lies in [0, 1), so a spread of
    // 0.08 gives 0.92 to 1.08.
    variation = variation * 1664525u + 1013904223u;
    const float unit = static_cast<float>(variation >> 8) / static_cast<float>(1u << 24);
    return 1 + spread * (2 * unit - 1);
}

std::string EventSounds::ShotSound(GunShape gun) {
    switch (gun) {
    case GunShape::Pistol:
        return "ShotPistol";
    case GunShape::MachinePistol:
        return "ShotMachinePistol";
    case GunShape::Smg:
        return "ShotSmg";
    case GunShape::AssaultRifle:
        return "ShotAssaultRifle";
    case GunShape::Carbine:
        return "ShotCarbine";
    case GunShape::Shotgun:
        return "ShotShotgun";
    case GunShape::SniperRifle:
        return "ShotSniperRifle";
    }
    return "ShotAssaultRifle";
}

std::string EventSounds::ReloadSound(ReloadStep step) {
    switch (step) {
    case ReloadStep::Begin:
        return "ReloadBegin";
    case ReloadStep::MagazineOut:
        return "ReloadMagazineOut";
    case ReloadStep::MagazineIn:
        return "ReloadMagazineIn";
    case ReloadStep::Chamber:
        return "ReloadChamber";
    }
    return "ReloadBegin";
}

std::string EventSounds::ImpactSound(Surface surface) {
    switch (surface) {
    case Surface::Crate:
        return "ImpactWood";
    case Surface::Metal:
        return "ImpactMetal";
    case Surface::Sand:
    case Surface::Grass:
    case Surface::Snow:
        return "ImpactGround";
    default:
        return "ImpactStone";
    }
}

std::string EventSounds::StepSound(Surface surface) {
    switch (surface) {
    case Surface::Sand:
        return "StepSand";
    case Surface::Grass:
        return "StepGrass";
    case Surface::Snow:
        return "StepSnow";
    // Crates and metal land here too, though bullets striking them have sounds of their own.
    default:
        return "StepConcrete";
    }
}
