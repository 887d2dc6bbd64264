// EnemyAI's fighting states: falling back, going round, holding cover, and in the open.
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/enemy/SightLines.hpp"

#include <algorithm>

// The two ways out of the present state, falling back and going round, are tried first, so the
// switch already acts on the new one.
void EnemyAI::Fight(const Transform& player, bool sees, float dt) {
    const EnemyDifficulty::Retreat& retreat = difficulty.retreat;
    const EnemyDifficulty::Flank& flank = difficulty.flank;
    const float speed = difficulty.moveSpeed;
    // With the defaults the share is 0.4 - 0.25 * 0.4 = 0.3: of 100 hit points, it is hurt below
    // 30.
    const bool hurt =
        maxHitPoints > 0 &&
        damage->hitPoints <
            maxHitPoints * (retreat.share - retreat.shareAggression * difficulty.aggression);
    // The cover search comes last, run only when the rest holds. Its one retreat is used up only
    // when cover is found; until then it tries again.
    if (hurt && !retreated && state != State::Retreat && PickCover(player, true)) {
        retreated = true;
        Enter(State::Retreat);
    }
    // Staying put draws one enemy round to the side.
    const float campLimit = flank.campSeconds - flank.campSecondsAggression * difficulty.aggression;
    Crowd& crowd = Crowd::Get();
    // Only an enemy in cover goes round, by default after 12 - 8 * 0.4 = 8.8 seconds of the player
    // staying put. The turn is taken only once a flank point is found, so a failed search does not
    // keep others from it.
    if (state == State::Cover && !crowd.SomeoneFlanks() && Time::time >= nextFlankTime &&
        crowd.SecondsInPlace(player, flank.campRadius) > campLimit && PickFlank(player)) {
        crowd.StartFlank(transform);
        Enter(State::Flank);
    }
    switch (state) {
    case State::Retreat:
        motion.Crouch(false);
        if (motion.MoveTo(cover.point, retreat.stop, speed * retreat.speedShare, dt))
            Enter(State::Cover);
        TurnToward(sees ? player.position() : transform->position() + motion.Heading(), dt);
        break;
    case State::Flank:
        motion.Crouch(false);
        if (motion.MoveTo(flankPoint, flank.stop, speed * flank.speedShare, dt) ||
            crowd.SecondsInPlace(player, flank.campRadius) < flank.movedOnSeconds ||
            Time::time >= flankUntil) {
            crowd.EndFlank(transform);
            // Without this hold the Attack state would look for cover again on the next frame.
            holdOpenUntil = Time::time + flank.holdSeconds;
            nextFlankTime = Time::time + flank.restSeconds;
            Enter(State::Attack);
        }
        TurnToward(sees ? player.position() : transform->position() + motion.Heading(), dt);
        if (sees) gun.FireWhenReady(player, difficulty);
        break;
    case State::Cover:
        FightInCover(player, sees, dt);
        break;
    default: {
        // In the open: look for cover first, close in while there is none.
        if (Time::time >= holdOpenUntil && PickCover(player, false)) {
            Enter(State::Cover);
            break;
        }
        motion.Crouch(false);
        const Vector3 lastKnown = senses.LastKnownPosition();
        const float distance =
            Vector3::Distance(Flat(transform->position()), Flat(player.position()));
        // By default it stops 14 * 0.45 = 6.3 m from a player it sees, but goes to within 1.4 m of
        // where it last knew of one it does not.
        const float stop = difficulty.attackRange *
                           (sees ? difficulty.open.seenStopShare : difficulty.open.unseenStopShare);
        if (!sees || distance > stop)
            motion.MoveTo(sees ? player.position() : lastKnown, stop, speed, dt);
        else
            motion.KeepApart(speed, dt);
        // Both states run this same branch and need no timers, so the swap goes round Enter.
        state = sees && distance <= difficulty.attackRange ? State::Attack : State::Chase;
        TurnToward(lastKnown, dt);
        if (sees) gun.FireWhenReady(player, difficulty);
        break;
    }
    }
}

// One clock, peekAt, drives it all: while it lies ahead the enemy hides, once it has passed it
// looks out, and ducking is done by moving it on.
void EnemyAI::FightInCover(const Transform& player, bool sees, float dt) {
    const EnemyDifficulty::Cover& tuning = difficulty.cover;
    const float speed = difficulty.moveSpeed;
    // The player moved round it: this spot no longer hides it.
    if (Time::time >= coverCheckAt) {
        coverCheckAt = Time::time + tuning.recheckSeconds;
        // New cover is searched for only when the player's eyes reach the crouched head. If found,
        // the rest of the frame already makes for it; if not, the fight goes on in the open.
        if (!SightLines::BlockedByArena(
                SightLines::PlayerEyes(player),
                SightLines::CrouchedHead(cover.point, motion.StandingEyeHeight())) &&
            !PickCover(player, false)) {
            Enter(State::Attack);
            return;
        }
    }
    // Read before the reload is ended, so it stays down for the frame in which the reload
    // finishes.
    const bool reloading = gun.IsReloading();
    gun.EndReloadIfDue(difficulty.gun);
    const bool peeking = !reloading && Time::time >= peekAt;
    const Vector3 spot = peeking && !cover.peekByStanding ? cover.peekPoint : cover.point;
    const bool there = motion.MoveTo(spot, tuning.stop, speed, dt);
    // Only low cover, looked over by standing up, is crouched behind, and only once there; at the
    // other kind it steps out to peekPoint and back, upright.
    motion.Crouch(there && !peeking && cover.peekByStanding);
    TurnToward(senses.LastKnownPosition(), dt);
    if (!peeking || !there) return;
    if (sees) {
        gun.FireWhenReady(player, difficulty);
    } else if (Time::time - peekAt > tuning.emptyPeekSeconds) {
        // Nothing to shoot at from here: duck and look again later.
        peekAt = Time::time + tuning.emptyPeekDuck.Draw();
    }
    if (gun.BurstJustEnded()) {
        // The burst is over: back behind cover, reloading if the clip runs low.
        const float hide = difficulty.fireInterval *
                           (tuning.hideShots - tuning.hideShotsAggression * difficulty.aggression);
        // With the defaults hide is 1.4 * (2.2 - 1.6 * 0.4), about 2.2 seconds, and the jitter
        // makes it 1.5 to 2.8.
        peekAt = Time::time + hide * tuning.hideJitter.Draw();
        if (gun.ShotsLeft() < tuning.reloadBelowShots)
            peekAt = std::max(peekAt, gun.StartReload(difficulty.gun));
    }
}

// A failed search leaves the old cover and its claim as they were, so callers can carry on with
// them.
bool EnemyAI::PickCover(const Transform& player, bool farther) {
    const auto found =
        SpotSearch::FindCover(*transform, player, motion.StandingEyeHeight(), difficulty, farther);
    if (!found) return false;
    cover = *found;
    Crowd::Get().Claim(transform, cover.point);
    return true;
}

bool EnemyAI::PickFlank(const Transform& player) {
    const auto found =
        SpotSearch::FindFlank(*transform, player, motion.StandingEyeHeight(), difficulty.flank);
    if (!found) return false;
    flankPoint = *found;
    return true;
}
