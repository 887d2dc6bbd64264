/*
 * Decides when an enemy may fire, whether a shot is aimed true or wide, and what it strikes.
 * FireWhenReady checks the reaction, spacing and reload times, then the line to the player; after
 * that Shoot casts the ray, deals any damage and announces the shot. Timing compares stored
 * moments with Time::time, so nothing counts down by itself. Fit has to come before firing, as
 * shots start from the transforms it stores.
 */
#include "kit/shooter/enemy/EnemyGun.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/ShooterEvents.hpp"
#include "kit/shooter/Tracers.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float FlashSeconds = 0.06f;
} // namespace

void EnemyGun::Fit(Transform* shooter, Transform* head, BillboardRenderer* muzzleFlash) {
    self = shooter;
    eyes = head;
    flash = muzzleFlash;
}

void EnemyGun::Load(const EnemyDifficulty::Gun& tuning) {
    clip = tuning.clipShots;
}

void EnemyGun::ShowFlash() const {
    // Switches the flash off as well as on, so it must keep being called after a shot for the
    // flash to go out.
    if (flash) flash->SetEnabled(Time::time - lastShotTime < FlashSeconds);
}

void EnemyGun::EndReloadIfDue(const EnemyDifficulty::Gun& tuning) {
    if (reloadEndTime > 0 && Time::time >= reloadEndTime) {
        // Zero stands for no reload, which is what IsReloading tests.
        reloadEndTime = 0;
        Load(tuning);
    }
}

float EnemyGun::StartReload(const EnemyDifficulty::Gun& tuning) {
    reloadEndTime = Time::time + tuning.reloadSeconds;
    return reloadEndTime;
}

void EnemyGun::FireWhenReady(const Transform& player, const EnemyDifficulty& tuning) {
    const EnemyDifficulty::Gun& gun = tuning.gun;
    if (Time::time < reactEndTime || Time::time < nextShotTime) return;
    if (reloadEndTime > 0 && Time::time < reloadEndTime) return;
    EndReloadIfDue(gun);
    if (FriendInTheWay(player, gun)) {
        // It waits for a clear shot rather than hit its own.
        nextShotTime = Time::time + gun.friendWaitSeconds;
        return;
    }
    const int burst =
        gun.burstShots + static_cast<int>(std::round(tuning.aggression * gun.burstShotsAggression));
    // A burst cut short by a friend in the way keeps its count and resumes here; a new one starts
    // only from zero.
    if (burstLeft == 0) burstLeft = burst;
    Shoot(player, tuning);
    --clip;
    // Bursts keep the average rate of fire the difficulty sets.
    const float spacing = --burstLeft > 0 ? gun.burstSpacing : tuning.fireInterval * burst;
    nextShotTime = Time::time + spacing * gun.spacingJitter.Draw();
    if (clip <= 0) {
        // An empty clip ends the burst early, so BurstJustEnded holds this frame and the first
        // burst after the reload is a full one.
        burstLeft = 0;
        StartReload(gun);
    }
}

Vector3 EnemyGun::Muzzle() const {
    return flash ? flash->transform->position() : eyes->position();
}

bool EnemyGun::FriendInTheWay(const Transform& player, const EnemyDifficulty::Gun& tuning) const {
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, tuning.aimHeight, 0};
    QueryFilter filter;
    filter.ignore = self.get();
    const auto hit = Physics::Raycast(from, aim - from, Vector3::Distance(from, aim), filter);
    // Only the nearest hit counts, and it must have a rigidbody: a plain wall in between does not
    // hold fire, and the shot strikes the wall.
    return hit && hit->collider->attachedRigidbody() && !hit->transform()->IsChildOf(&player);
}

void EnemyGun::Shoot(const Transform& player, const EnemyDifficulty& tuning) {
    const EnemyDifficulty::Gun& gun = tuning.gun;
    lastShotTime = Time::time;
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, gun.aimHeight, 0};
    const float distance = Vector3::Distance(from, aim);
    // Sure-footed up close, half as good at the edge of its range.
    const float falloff =
        1.0f - gun.rangeFalloff * Mathf::Clamp01(distance / std::max(1.0f, tuning.attackRange));
    Vector3 direction = aim - from;
    // With rangeFalloff 0.5, a player at half of attackRange gives a falloff of 0.75, so a
    // hitChance of 0.8 becomes 0.6.
    if (Random::value() >= tuning.hitChance * falloff) {
        // A miss goes wide of the player, to one side, a little high or low.
        const Vector3 side = Vector3::Cross(Vector3::up(), Flat(direction)).normalized();
        const float sideways = (Random::value() < 0.5f ? -1.0f : 1.0f) * gun.missSide.Draw();
        direction = aim + side * sideways + Vector3{0, gun.missHeight.Draw(), 0} - from;
    }
    QueryFilter filter;
    filter.ignore = self.get();
    const float range = tuning.sightRange + gun.reachBeyondSight;
    auto hit = Physics::Raycast(from, direction, range, filter);
    // The direction still has the length of the aim offset, so it is normalized before being
    // scaled to the range.
    const Vector3 end = hit ? hit->point : from + direction.normalized() * range;
    // Damage follows the ray, not the roll: cover in front of the player stops even a shot aimed
    // true.
    if (hit && hit->transform()->IsChildOf(&player))
        FPSPlayer::Instance->ApplyDamage(tuning.damage, eyes->position());
    Tracers::Show(from, end, Tracers::EnemyColor);
    ShooterEvents::Shot.Invoke({Fighter::Enemy, GunShape::AssaultRifle, from, end});
}
