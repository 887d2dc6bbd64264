/*
 * Works out what an enemy perceives of the player and keeps what it learned between calls. Sense
 * tries sight first, because a position that was seen wins over one learned from a hit or a shot.
 * SeesFrom makes the cheap range and angle tests before LineIsClear, which may reuse its last
 * ray's answer. Shot, look and position memory belong to one enemy, so an instance cannot be
 * shared.
 */
#include "kit/shooter/enemy/EnemySenses.hpp"

#include "engine/core/GameObject.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/enemy/SightLines.hpp"

#include <algorithm>

EnemySenses::Aware EnemySenses::Sense(const Transform& self, Vector3 eyePoint,
                                      const CharacterDamage& damage, const Transform& player,
                                      const EnemyDifficulty& tuning, bool onlyAhead) {
    Aware aware;
    if (SeesFrom(self, eyePoint, player, tuning, onlyAhead)) {
        aware.sees = true;
        lastSeenTime = Time::time;
        lastKnownPosition = player.position();
    }
    // A negative time counts as no hit. With hitNoticeSeconds at 0.5, a hit at 10.0 is reported on
    // calls until just before 10.5.
    if (damage.lastHitTime >= 0 &&
        Time::time - damage.lastHitTime < tuning.senses.hitNoticeSeconds) {
        aware.hit = true;
        if (!aware.sees) lastKnownPosition = Flat(damage.lastAttackerPosition);
    }
    if (!playerWeapons) playerWeapons = player.gameObject->GetComponent<PlayerWeapons>();
    if (playerWeapons) {
        const float shotAt = Time::time - playerWeapons->SinceLastShot();
        // Not the shot it heard last time.
        if (shotAt > heardShotTime + 1e-4f) {
            // Marked before the distance test, so a shot fired out of range is used up and is not
            // heard later by walking closer.
            heardShotTime = shotAt;
            if (Vector3::Distance(player.position(), self.position()) <= tuning.hearingRange) {
                aware.heard = true;
                // Runs after the hit test, so when both happen unseen this position replaces the
                // attacker's.
                if (!aware.sees) lastKnownPosition = player.position();
            }
        }
    }
    return aware;
}

bool EnemySenses::SeesFrom(const Transform& self, Vector3 eyePoint, const Transform& player,
                           const EnemyDifficulty& tuning, bool onlyAhead) {
    const Vector3 playerEyes = SightLines::PlayerEyes(player);
    const Vector3 toPlayer = playerEyes - eyePoint;
    const float distance = toPlayer.magnitude();
    if (distance > tuning.sightRange) return false;
    // The field of view spans both sides: 120 degrees allows 60 to the left and 60 to the right,
    // height ignored.
    if (onlyAhead && Vector3::Angle(self.forward(), Flat(toPlayer)) > tuning.fieldOfView * 0.5f)
        return false;
    return LineIsClear(eyePoint, playerEyes, distance, tuning.senses);
}

bool EnemySenses::LineIsClear(Vector3 eyePoint, Vector3 playerEyes, float distance,
                              const EnemyDifficulty::Senses& tuning) {
    const std::int64_t frame = Time::frameCount;
    const std::int64_t every = std::max(1, tuning.farLookFrames);
    const bool recent = lookedAt && frame - *lookedAt < every;
    // With every = 4 and lookTurn = 1, far looks fall on frames 3, 7, 11. A look that is missing
    // or too old forces a new one, so a stale answer is not used when the player comes back into
    // range.
    if (distance <= tuning.everyFrameWithin || !recent || (frame + lookTurn) % every == 0) {
        // It looks past the other walkers; only the arena hides the player.
        lineClear = !SightLines::BlockedByArena(eyePoint, playerEyes);
        lookedAt = frame;
    }
    return lineClear;
}
