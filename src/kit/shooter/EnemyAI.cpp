/*
 * Runs one NPC frame by frame as sense, react, act: Update asks the senses what is known of the
 * player, React turns that into a state, and the state's own routine then walks, turns and shoots
 * through the motion and gun. Changes of state go through Enter, which sets the new state's
 * timers, except that the open fight swaps Attack and Chase directly. Spots to stand on are
 * claimed in the shared Crowd, which is joined on enable and left on disable or death. Start has
 * to come before the first Update, as it fits the motion and gun and picks the home.
 */
#include "kit/shooter/EnemyAI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <cmath>

void EnemyAI::OnEnable() {
    senses.TakeTurn(Crowd::Get().Join(transform));
}

void EnemyAI::OnDisable() {
    Crowd::Get().Leave(transform);
}

void EnemyAI::Start() {
    if (!damage) damage = GetComponent<CharacterDamage>();
    if (!eyes) eyes = transform;
    motion.Fit(transform, body.get(), eyes.get());
    gun.Fit(transform, eyes.get(), muzzleFlash.get());
    // Taken once, as full health, for Fight to judge how hurt it is; left at 0, it would never
    // fall back.
    if (damage) maxHitPoints = damage->hitPoints;
    // Those that come in at one spawn point fan out from it, each to a spot of its own.
    MakeHomeHere();
    // The first stroll is the walk in to the home, begun with no pause before it.
    StrollTo(home);
    strollAt = Time::time;
    gun.Load(difficulty.gun);
}

void EnemyAI::Update() {
    const float dt = Time::deltaTime;
    gun.ShowFlash();
    // Done ahead of the early return below, so a dead walker no longer holds a spot.
    if (damage && damage->IsDead()) Crowd::Get().Leave(transform);
    if (dt <= 0.0f || !damage || damage->IsDead() || damage->good) return;
    FPSPlayer* player = FPSPlayer::Instance.get();
    if (!player || player->IsDead() || !player->gameObject->activeInHierarchy()) {
        motion.Crouch(false);
        // Leaving a fight this way also gives up the turn at flanking, through Enter.
        Enter(State::Idle);
        return;
    }
    const Transform& target = *player->transform;
    // Aware of the player, it looks all round; unaware, only ahead.
    const EnemySenses::Aware aware = senses.Sense(*transform, eyes->position(), *damage, target,
                                                  difficulty, state == State::Idle);
    // Before the switch, so a new state acts in the same frame.
    React(aware);
    switch (state) {
    case State::Idle:
        Stroll(dt);
        break;
    case State::Search:
        Search(dt);
        break;
    default:
        Fight(target, aware.sees, dt);
        break;
    }
}

void EnemyAI::React(const EnemySenses::Aware& aware) {
    if (aware.sees || aware.hit || aware.heard) {
        // A fight under way needs no new notice. Sight leads to Attack, a noise or a hit only to
        // Search; while it already searches, each notice moves the end on: with 7 seconds, a shot
        // heard 5 seconds in makes it 12.
        if (state == State::Idle || state == State::Search) {
            gun.HoldFireUntil(Time::time + difficulty.reactionTime);
            Enter(aware.sees ? State::Attack : State::Search);
            if (!aware.sees) searchEndTime = Time::time + difficulty.search.seconds;
        }
    } else if ((state == State::Attack || state == State::Chase) &&
               senses.SecondsUnseen() > difficulty.senses.loseSightSeconds) {
        Enter(State::Search);
        searchEndTime = Time::time + difficulty.search.seconds;
    }
}

void EnemyAI::Search(float dt) {
    const EnemyDifficulty::Search& tuning = difficulty.search;
    const Vector3 lastKnown = senses.LastKnownPosition();
    motion.Crouch(false);
    // Each searcher makes for a spot of its own by the place, not all for the one point.
    if (!searchSpotChosen ||
        Vector3::Distance(Flat(searchingFor), Flat(lastKnown)) > tuning.newSpotDistance) {
        searchSpotChosen = true;
        // The place is kept, not the spot chosen by it: the spot may lie farther off than
        // newSpotDistance, and measuring from it would choose anew each frame.
        searchingFor = lastKnown;
        searchSpot = SpotSearch::FreeSpotNear(lastKnown, tuning.spotRadius, transform);
        Crowd::Get().Claim(transform, searchSpot);
    }
    motion.MoveTo(searchSpot, tuning.stop, difficulty.moveSpeed, dt);
    TurnToward(motion.Heading().sqrMagnitude() > 0 ? transform->position() + motion.Heading()
                                                   : lastKnown,
               dt);
    if (Time::time >= searchEndTime) {
        MakeHomeHere();
        Enter(State::Idle);
    }
}

void EnemyAI::MakeHomeHere() {
    home = SpotSearch::FreeSpotNear(transform->position(), difficulty.idle.homeRadius, transform);
    Crowd::Get().Claim(transform, home);
}

void EnemyAI::Stroll(float dt) {
    const EnemyDifficulty::Idle& tuning = difficulty.idle;
    Crowd& crowd = Crowd::Get();
    motion.Crouch(false);
    if (Time::time < strollAt) {
        motion.KeepApart(difficulty.moveSpeed, dt);
        return;
    }
    // The zero vector stands for having no stroll under way.
    if (strollTarget == Vector3::zero()) {
        // A few tries at a spot near home that nobody else stands on; else it stays put.
        for (int i = 0; i < tuning.strollTries && strollTarget == Vector3::zero(); ++i) {
            const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            const Vector3 spot =
                home + Vector3{std::sin(angle), 0, std::cos(angle)} * tuning.strollDistance.Draw();
            if (!ArenaNavigation::Grid().IsBlocked(spot) &&
                crowd.IsFree(spot, EnemyMover::SeparationRadius, transform))
                StrollTo(spot);
        }
        if (strollTarget == Vector3::zero()) {
            strollAt = Time::time + tuning.strollPause.Draw();
            return;
        }
        crowd.Claim(transform, strollTarget);
    }
    const bool there = motion.MoveTo(strollTarget, tuning.strollStop,
                                     difficulty.moveSpeed * tuning.strollSpeedShare, dt);
    if (motion.Heading().sqrMagnitude() > 0)
        TurnToward(transform->position() + motion.Heading(), dt);
    if (there || Time::time >= strollGivenUpAt || ArenaNavigation::Grid().IsBlocked(strollTarget)) {
        strollTarget = Vector3::zero();
        strollAt = Time::time + tuning.strollPause.Draw();
    }
}

void EnemyAI::StrollTo(Vector3 spot) {
    const EnemyDifficulty::Idle& tuning = difficulty.idle;
    // With the default tuning 3 m at 1.2 m/s is a 2.5 second walk, given up after 2 + 2.5 * 3 =
    // 9.5 seconds.
    const float walk = Vector3::Distance(Flat(spot), Flat(transform->position())) /
                       (difficulty.moveSpeed * tuning.strollSpeedShare);
    strollTarget = spot;
    strollGivenUpAt = Time::time + tuning.strollPatienceSeconds + walk * tuning.strollPatience;
}

void EnemyAI::TurnToward(Vector3 point, float dt) {
    motion.TurnToward(point, difficulty.turnSpeed, dt);
}

void EnemyAI::Enter(State next) {
    // Entering the state it is in changes nothing, so timers are not started over.
    if (next == state) return;
    if (next != State::Flank) Crowd::Get().EndFlank(transform);
    if (state == State::Idle && next != State::Search)
        ShooterEvents::EnemySpotted.Invoke(transform->position());
    if (next == State::Cover) ShooterEvents::EnemyTookCover.Invoke(transform->position());
    state = next;
    if (next == State::Flank) flankUntil = Time::time + difficulty.flank.giveUpSeconds;
    if (next == State::Search) searchSpotChosen = false;
    // From the open this is when cover is chosen, not reached, so the walk there uses up the wait
    // before the first look.
    if (next == State::Cover) {
        peekAt = Time::time + difficulty.cover.firstPeek.Draw();
        coverCheckAt = Time::time + difficulty.cover.recheckSeconds;
    }
}
