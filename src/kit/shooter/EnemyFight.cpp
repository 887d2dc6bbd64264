// EnemyAI's fighting states: falling back, going round, holding cover, and in the open.
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/enemy/SightLines.hpp"

#include <algorithm>

namespace {
constexpr float CampRadius = 2.5f;        // a player within this of one spot is staying put
constexpr float FlankHoldSeconds = 4.0f;  // having gone round, it fights from there a while
constexpr float FlankRestSeconds = 12.0f; // before it goes round again
constexpr float RetreatShare = 0.4f;      // of its hit points
} // namespace

void EnemyAI::Fight(const Transform& player, bool sees, float dt) {
    const float speed = difficulty.moveSpeed;
    const bool hurt =
        maxHitPoints > 0 &&
        damage->hitPoints < maxHitPoints * (RetreatShare - 0.25f * difficulty.aggression);
    if (hurt && !retreated && state != State::Retreat && PickCover(player, true)) {
        retreated = true;
        Enter(State::Retreat);
    }
    // Staying put draws one enemy round to the side.
    const float campLimit = 12.0f - 8.0f * difficulty.aggression;
    Crowd& crowd = Crowd::Get();
    if (state == State::Cover && !crowd.SomeoneFlanks() && Time::time >= nextFlankTime &&
        crowd.SecondsInPlace(player, CampRadius) > campLimit && PickFlank(player)) {
        crowd.StartFlank(transform);
        Enter(State::Flank);
    }
    switch (state) {
    case State::Retreat:
        motion.Crouch(false);
        if (motion.MoveTo(cover.point, 0.3f, speed * 1.2f, dt)) Enter(State::Cover);
        TurnToward(sees ? player.position() : transform->position() + motion.Heading(), dt);
        break;
    case State::Flank:
        motion.Crouch(false);
        if (motion.MoveTo(flankPoint, 0.4f, speed * 1.1f, dt) ||
            crowd.SecondsInPlace(player, CampRadius) < 1.0f || Time::time >= flankUntil) {
            crowd.EndFlank(transform);
            holdOpenUntil = Time::time + FlankHoldSeconds;
            nextFlankTime = Time::time + FlankRestSeconds;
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
        const float stop = difficulty.attackRange * (sees ? 0.45f : 0.1f);
        if (!sees || distance > stop)
            motion.MoveTo(sees ? player.position() : lastKnown, stop, speed, dt);
        else
            motion.KeepApart(speed, dt);
        state = sees && distance <= difficulty.attackRange ? State::Attack : State::Chase;
        TurnToward(lastKnown, dt);
        if (sees) gun.FireWhenReady(player, difficulty);
        break;
    }
    }
}

void EnemyAI::FightInCover(const Transform& player, bool sees, float dt) {
    const float speed = difficulty.moveSpeed;
    // The player moved round it: this spot no longer hides it.
    if (Time::time >= coverCheckAt) {
        coverCheckAt = Time::time + 1.5f;
        if (!SightLines::BlockedByArena(SightLines::PlayerEyes(player),
                                        cover.point + Vector3{0, 0.8f, 0}) &&
            !PickCover(player, false)) {
            Enter(State::Attack);
            return;
        }
    }
    const bool reloading = gun.IsReloading();
    gun.EndReloadIfDue();
    const bool peeking = !reloading && Time::time >= peekAt;
    const Vector3 spot = peeking && !cover.peekByStanding ? cover.peekPoint : cover.point;
    const bool there = motion.MoveTo(spot, 0.25f, speed, dt);
    motion.Crouch(there && !peeking && cover.peekByStanding);
    TurnToward(senses.LastKnownPosition(), dt);
    if (!peeking || !there) return;
    if (sees) {
        gun.FireWhenReady(player, difficulty);
    } else if (Time::time - peekAt > 2.5f) {
        // Nothing to shoot at from here: duck and look again later.
        peekAt = Time::time + Random::Range(0.5f, 1.5f);
    }
    if (gun.BurstJustEnded()) {
        // The burst is over: back behind cover, reloading if the clip runs low.
        const float hide = difficulty.fireInterval * (2.2f - 1.6f * difficulty.aggression);
        peekAt = Time::time + hide * Random::Range(0.7f, 1.3f);
        if (gun.ClipRunsLow()) peekAt = std::max(peekAt, gun.StartReload());
    }
}

bool EnemyAI::PickCover(const Transform& player, bool farther) {
    const auto found = SpotSearch::FindCover(*transform, player, motion.StandingEyeHeight(),
                                             difficulty.attackRange, farther);
    if (!found) return false;
    cover = *found;
    Crowd::Get().Claim(transform, cover.point);
    return true;
}

bool EnemyAI::PickFlank(const Transform& player) {
    const auto found = SpotSearch::FindFlank(*transform, player);
    if (!found) return false;
    flankPoint = *found;
    return true;
}
