#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"

// An enemy's rifle: bursts that keep the average rate of fire the difficulty sets, a clip
// that runs out and is reloaded, shots that hit by the difficulty's chance (less at range)
// and otherwise go wide of the player, and no shot while a friend stands in the way.
class EnemyGun {
  public:
    // Shots leave from the muzzle `flash` (from `eyes` without one) and never hit `self`.
    void Fit(Transform* self, Transform* eyes, BillboardRenderer* flash);
    // A full clip.
    void Load(const EnemyDifficulty::Gun& tuning);
    // No shot before `time`: the moment it takes to react.
    void HoldFireUntil(float time) { reactEndTime = time; }
    // Shoots at the player it sees once it has reacted, the shot spacing is over and it is
    // not reloading.
    void FireWhenReady(const Transform& player, const EnemyDifficulty& tuning);
    // The flash shows for a moment after each shot.
    void ShowFlash() const;

    float LastShotTime() const { return lastShotTime; }
    bool IsReloading() const { return reloadEndTime > 0; }
    void EndReloadIfDue(const EnemyDifficulty::Gun& tuning);
    // Starts a reload; when it will end.
    float StartReload(const EnemyDifficulty::Gun& tuning);
    int ShotsLeft() const { return clip; }
    // The last shot of a burst went off this frame.
    bool BurstJustEnded() const { return burstLeft == 0 && lastShotTime == Time::time; }

  private:
    Vector3 Muzzle() const;
    // Another body stands between its muzzle and the player.
    bool FriendInTheWay(const Transform& player, const EnemyDifficulty::Gun& tuning) const;
    void Shoot(const Transform& player, const EnemyDifficulty& tuning);

    Ref<Transform> self;
    Ref<Transform> eyes;
    Ref<BillboardRenderer> flash;
    float reactEndTime = 0;
    float lastShotTime = -100;
    float nextShotTime = 0;
    int burstLeft = 0;
    int clip = 0;
    float reloadEndTime = 0;
};
