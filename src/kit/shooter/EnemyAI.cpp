#include "kit/shooter/EnemyAI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <cmath>

namespace {
constexpr float SearchSeconds = 7.0f;
constexpr float StrollRadius = 3.0f;
constexpr float HomeRadius = 8.0f; // how far from where it came in it may make its home
constexpr float SearchSpotRadius = 4.0f;
constexpr int StrollTries = 4;
} // namespace

void EnemyAI::OnEnable() {
    Crowd::Get().Join(transform);
}

void EnemyAI::OnDisable() {
    Crowd::Get().Leave(transform);
}

void EnemyAI::Start() {
    if (!damage) damage = GetComponent<CharacterDamage>();
    if (!eyes) eyes = transform;
    motion.Fit(transform, body.get(), eyes.get());
    gun.Fit(transform, eyes.get(), muzzleFlash.get());
    if (damage) maxHitPoints = damage->hitPoints;
    // Those that come in at one spawn point fan out from it, each to a spot of its own.
    MakeHomeHere();
    strollTarget = home;
    strollAt = Time::time;
    gun.Load();
}

void EnemyAI::Update() {
    const float dt = Time::deltaTime;
    gun.ShowFlash();
    if (damage && damage->IsDead()) Crowd::Get().Leave(transform);
    if (dt <= 0.0f || !damage || damage->IsDead() || damage->good) return;
    FPSPlayer* player = FPSPlayer::Instance.get();
    if (!player || player->IsDead() || !player->gameObject->activeInHierarchy()) {
        motion.Crouch(false);
        Enter(State::Idle);
        return;
    }
    const Transform& target = *player->transform;
    // Aware of the player, it looks all round; unaware, only ahead.
    const EnemySenses::Aware aware = senses.Sense(*transform, eyes->position(), *damage, target,
                                                  difficulty, state == State::Idle);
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
        if (state == State::Idle || state == State::Search) {
            gun.HoldFireUntil(Time::time + difficulty.reactionTime);
            Enter(aware.sees ? State::Attack : State::Search);
            if (!aware.sees) searchEndTime = Time::time + SearchSeconds;
        }
    } else if ((state == State::Attack || state == State::Chase) && senses.SecondsUnseen() > 1.5f) {
        Enter(State::Search);
        searchEndTime = Time::time + SearchSeconds;
    }
}

void EnemyAI::Search(float dt) {
    const Vector3 lastKnown = senses.LastKnownPosition();
    motion.Crouch(false);
    // Each searcher makes for a spot of its own by the place, not all for the one point.
    if (!searchSpotChosen || Vector3::Distance(Flat(searchingFor), Flat(lastKnown)) > 1.0f) {
        searchSpotChosen = true;
        searchingFor = lastKnown;
        searchSpot = SpotSearch::FreeSpotNear(lastKnown, SearchSpotRadius, transform);
        Crowd::Get().Claim(transform, searchSpot);
    }
    motion.MoveTo(searchSpot, 0.5f, difficulty.moveSpeed, dt);
    TurnToward(motion.Heading().sqrMagnitude() > 0 ? transform->position() + motion.Heading()
                                                   : lastKnown,
               dt);
    if (Time::time >= searchEndTime) {
        MakeHomeHere();
        Enter(State::Idle);
    }
}

void EnemyAI::MakeHomeHere() {
    home = SpotSearch::FreeSpotNear(transform->position(), HomeRadius, transform);
    Crowd::Get().Claim(transform, home);
}

void EnemyAI::Stroll(float dt) {
    Crowd& crowd = Crowd::Get();
    motion.Crouch(false);
    if (Time::time < strollAt) {
        motion.KeepApart(difficulty.moveSpeed, dt);
        return;
    }
    if (strollTarget == Vector3::zero()) {
        // A few tries at a spot near home that nobody else stands on; else it stays put.
        for (int i = 0; i < StrollTries && strollTarget == Vector3::zero(); ++i) {
            const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            const Vector3 spot = home + Vector3{std::sin(angle), 0, std::cos(angle)} *
                                            Random::Range(1.0f, StrollRadius);
            if (!ArenaNavigation::Grid().IsBlocked(spot) &&
                crowd.IsFree(spot, EnemyMover::SeparationRadius, transform))
                strollTarget = spot;
        }
        if (strollTarget == Vector3::zero()) {
            strollAt = Time::time + Random::Range(2.5f, 6.0f);
            return;
        }
        crowd.Claim(transform, strollTarget);
    }
    const bool there = motion.MoveTo(strollTarget, 0.3f, difficulty.moveSpeed * 0.5f, dt);
    if (motion.Heading().sqrMagnitude() > 0)
        TurnToward(transform->position() + motion.Heading(), dt);
    if (there || ArenaNavigation::Grid().IsBlocked(strollTarget)) {
        strollTarget = Vector3::zero();
        strollAt = Time::time + Random::Range(2.5f, 6.0f);
    }
}

void EnemyAI::TurnToward(Vector3 point, float dt) {
    motion.TurnToward(point, difficulty.turnSpeed, dt);
}

void EnemyAI::Enter(State next) {
    if (next == state) return;
    if (next != State::Flank) Crowd::Get().EndFlank(transform);
    if (state == State::Idle && next != State::Search)
        ShooterEvents::EnemySpotted.Invoke(transform->position());
    if (next == State::Cover) ShooterEvents::EnemyTookCover.Invoke(transform->position());
    state = next;
    if (next == State::Flank) flankUntil = Time::time + 10.0f;
    if (next == State::Search) searchSpotChosen = false;
    if (next == State::Cover) {
        peekAt = Time::time + Random::Range(0.2f, 0.8f);
        coverCheckAt = Time::time + 1.5f;
    }
}
