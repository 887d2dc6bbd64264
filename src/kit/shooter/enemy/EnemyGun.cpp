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
constexpr float PlayerChestHeight = 1.1f;
constexpr float FlashSeconds = 0.06f;
constexpr int ClipShots = 12;
constexpr float ReloadSeconds = 2.2f;
constexpr float ShotSpacing = 0.14f; // within a burst
// A shot meant to miss passes this far to the side of the player's chest, clear of the body
// at any range, and a little high or low.
constexpr float MissSideMin = 0.6f, MissSideMax = 1.2f;
constexpr float MissLow = -0.3f, MissHigh = 0.5f;
constexpr float FriendWaitSeconds = 0.3f; // a friend in the line of fire: look again after
} // namespace

void EnemyGun::Fit(Transform* shooter, Transform* head, BillboardRenderer* muzzleFlash) {
    self = shooter;
    eyes = head;
    flash = muzzleFlash;
}

void EnemyGun::Load() {
    clip = ClipShots;
}

void EnemyGun::ShowFlash() const {
    if (flash) flash->SetEnabled(Time::time - lastShotTime < FlashSeconds);
}

void EnemyGun::EndReloadIfDue() {
    if (reloadEndTime > 0 && Time::time >= reloadEndTime) {
        reloadEndTime = 0;
        Load();
    }
}

float EnemyGun::StartReload() {
    reloadEndTime = Time::time + ReloadSeconds;
    return reloadEndTime;
}

void EnemyGun::FireWhenReady(const Transform& player, const EnemyDifficulty& tuning) {
    if (Time::time < reactEndTime || Time::time < nextShotTime) return;
    if (reloadEndTime > 0 && Time::time < reloadEndTime) return;
    EndReloadIfDue();
    if (FriendInTheWay(player)) {
        // It waits for a clear shot rather than hit its own.
        nextShotTime = Time::time + FriendWaitSeconds;
        return;
    }
    const int burst = 2 + static_cast<int>(std::round(tuning.aggression * 3));
    if (burstLeft == 0) burstLeft = burst;
    Shoot(player, tuning);
    --clip;
    // Bursts keep the average rate of fire the difficulty sets.
    const float spacing = --burstLeft > 0 ? ShotSpacing : tuning.fireInterval * burst;
    nextShotTime = Time::time + spacing * Random::Range(0.8f, 1.2f);
    if (clip <= 0) {
        burstLeft = 0;
        StartReload();
    }
}

Vector3 EnemyGun::Muzzle() const {
    return flash ? flash->transform->position() : eyes->position();
}

bool EnemyGun::FriendInTheWay(const Transform& player) const {
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, PlayerChestHeight, 0};
    QueryFilter filter;
    filter.ignore = self.get();
    const auto hit = Physics::Raycast(from, aim - from, Vector3::Distance(from, aim), filter);
    return hit && hit->collider->attachedRigidbody() && !hit->transform()->IsChildOf(&player);
}

void EnemyGun::Shoot(const Transform& player, const EnemyDifficulty& tuning) {
    lastShotTime = Time::time;
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, PlayerChestHeight, 0};
    const float distance = Vector3::Distance(from, aim);
    // Sure-footed up close, half as good at the edge of its range.
    const float falloff =
        1.0f - 0.5f * Mathf::Clamp01(distance / std::max(1.0f, tuning.attackRange));
    Vector3 direction = aim - from;
    if (Random::value() >= tuning.hitChance * falloff) {
        // A miss goes wide of the player, to one side, a little high or low.
        const Vector3 side = Vector3::Cross(Vector3::up(), Flat(direction)).normalized();
        const float sideways =
            (Random::value() < 0.5f ? -1.0f : 1.0f) * Random::Range(MissSideMin, MissSideMax);
        direction = aim + side * sideways + Vector3{0, Random::Range(MissLow, MissHigh), 0} - from;
    }
    QueryFilter filter;
    filter.ignore = self.get();
    const float range = tuning.sightRange + 5.0f;
    auto hit = Physics::Raycast(from, direction, range, filter);
    const Vector3 end = hit ? hit->point : from + direction.normalized() * range;
    if (hit && hit->transform()->IsChildOf(&player))
        FPSPlayer::Instance->ApplyDamage(tuning.damage, eyes->position());
    Tracers::Show(from, end, Tracers::EnemyColor);
    ShooterEvents::Shot.Invoke({Fighter::Enemy, GunShape::AssaultRifle, from, end});
}
