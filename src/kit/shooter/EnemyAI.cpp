#include "kit/shooter/EnemyAI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/ArenaNavigation.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/ShooterEvents.hpp"
#include "kit/shooter/Tracers.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float PlayerEyeHeight = 1.5f;
constexpr float PlayerChestHeight = 1.1f;
constexpr float FlashSeconds = 0.06f;
constexpr float SearchSeconds = 7.0f;
constexpr float CoverRadius = 9.0f; // how far it looks for cover
// A search tries every n-th spot beside cover, n chosen so that 28 to 55 are tried (all of
// them when there are fewer).
constexpr int CoverCandidates = 28;
constexpr int ClipShots = 12;
constexpr float ReloadSeconds = 2.2f;
constexpr float ShotSpacing = 0.14f; // within a burst
// A shot meant to miss passes this far to the side of the player's chest, clear of the body
// at any range, and a little high or low.
constexpr float MissSideMin = 0.6f, MissSideMax = 1.2f;
constexpr float MissLow = -0.3f, MissHigh = 0.5f;
constexpr float CampRadius = 2.5f;        // a player within this of one spot is staying put
constexpr float FlankHoldSeconds = 4.0f;  // having gone round, it fights from there a while
constexpr float FlankRestSeconds = 12.0f; // before it goes round again
constexpr float FriendWaitSeconds = 0.3f; // a friend in the line of fire: look again after
constexpr float RetreatShare = 0.4f;      // of its hit points
constexpr float StrollRadius = 3.0f;
constexpr float HomeRadius = 8.0f; // how far from where it came in it may make its home
constexpr float SearchSpotRadius = 4.0f;
constexpr int StrollTries = 4;

// Solid arena pieces only: bodies (the player, the other enemies) are no cover.
bool BlockedByArena(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    QueryFilter arenaOnly;
    arenaOnly.bodies = false;
    return Physics::Raycast(from, d, d.magnitude(), arenaOnly).has_value();
}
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
    if (eyes.get() != transform) {
        headBox = eyes->gameObject->GetComponent<BoxCollider>();
        headStanding = eyes->localPosition;
    }
    if (auto* box = dynamic_cast<BoxCollider*>(body.get())) {
        bodyCentre = box->center;
        bodySize = box->size;
    }
    if (damage) maxHitPoints = damage->hitPoints;
    // Those that come in at one spawn point fan out from it, each to a spot of its own.
    home = FreeSpotNear(transform->position(), HomeRadius);
    Crowd::Get().Claim(transform, home);
    strollTarget = home;
    strollAt = Time::time;
    clip = ClipShots;
}

void EnemyAI::Update() {
    const float dt = Time::deltaTime;
    if (muzzleFlash) muzzleFlash->SetEnabled(Time::time - lastShotTime < FlashSeconds);
    if (damage && damage->IsDead()) Crowd::Get().Leave(transform);
    if (dt <= 0.0f || !damage || damage->IsDead() || damage->good) return;
    FPSPlayer* player = FPSPlayer::Instance.get();
    if (!player || player->IsDead() || !player->gameObject->activeInHierarchy()) {
        Crouch(false);
        Enter(State::Idle);
        return;
    }
    const Transform& target = *player->transform;
    const Aware aware = Sense(target);
    if (aware.sees || aware.hit || aware.heard) {
        if (state == State::Idle || state == State::Search) {
            reactEndTime = Time::time + difficulty.reactionTime;
            Enter(aware.sees ? State::Attack : State::Search);
            if (!aware.sees) searchEndTime = Time::time + SearchSeconds;
        }
    } else if ((state == State::Attack || state == State::Chase) &&
               Time::time - lastSeenTime > 1.5f) {
        Enter(State::Search);
        searchEndTime = Time::time + SearchSeconds;
    }

    switch (state) {
    case State::Idle:
        Stroll(dt);
        break;
    case State::Search:
        Crouch(false);
        // Each searcher makes for a spot of its own by the place, not all for the one point.
        if (!searchSpotChosen ||
            Vector3::Distance(Flat(searchingFor), Flat(lastKnownPosition)) > 1.0f) {
            searchSpotChosen = true;
            searchingFor = lastKnownPosition;
            searchSpot = FreeSpotNear(lastKnownPosition, SearchSpotRadius);
            Crowd::Get().Claim(transform, searchSpot);
        }
        mover.MoveTo(*transform, body.get(), searchSpot, 0.5f, difficulty.moveSpeed, dt);
        TurnToward(mover.Heading().sqrMagnitude() > 0 ? transform->position() + mover.Heading()
                                                      : lastKnownPosition,
                   dt);
        if (Time::time >= searchEndTime) {
            home = FreeSpotNear(transform->position(), HomeRadius);
            Crowd::Get().Claim(transform, home);
            Enter(State::Idle);
        }
        break;
    default:
        Fight(target, aware.sees, dt);
        break;
    }
}

EnemyAI::Aware EnemyAI::Sense(const Transform& player) {
    Aware aware;
    if (SeesFrom(eyes->position(), player)) {
        aware.sees = true;
        lastSeenTime = Time::time;
        lastKnownPosition = player.position();
    }
    if (damage->lastHitTime >= 0 && Time::time - damage->lastHitTime < 0.1f) {
        aware.hit = true;
        if (!aware.sees) lastKnownPosition = Flat(damage->lastAttackerPosition);
    }
    if (!playerWeapons) playerWeapons = player.gameObject->GetComponent<PlayerWeapons>();
    if (playerWeapons) {
        const float shotAt = Time::time - playerWeapons->SinceLastShot();
        if (shotAt > heardShotTime + 1e-4f) {
            heardShotTime = shotAt;
            if (Vector3::Distance(player.position(), transform->position()) <=
                difficulty.hearingRange) {
                aware.heard = true;
                if (!aware.sees) lastKnownPosition = player.position();
            }
        }
    }
    return aware;
}

bool EnemyAI::SeesFrom(Vector3 eyePoint, const Transform& player) const {
    const Vector3 playerEyes = player.position() + Vector3{0, PlayerEyeHeight, 0};
    const Vector3 toPlayer = playerEyes - eyePoint;
    const float distance = toPlayer.magnitude();
    if (distance > difficulty.sightRange) return false;
    // Aware of the player, it looks all round; unaware, only ahead.
    if (state == State::Idle &&
        Vector3::Angle(transform->forward(), Flat(toPlayer)) > difficulty.fieldOfView * 0.5f)
        return false;
    // It looks past the other walkers; only the arena hides the player.
    return !BlockedByArena(eyePoint, playerEyes);
}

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
        Crouch(false);
        if (mover.MoveTo(*transform, body.get(), coverPoint, 0.3f, speed * 1.2f, dt))
            Enter(State::Cover);
        TurnToward(sees ? player.position() : transform->position() + mover.Heading(), dt);
        break;
    case State::Flank:
        Crouch(false);
        if (mover.MoveTo(*transform, body.get(), flankPoint, 0.4f, speed * 1.1f, dt) ||
            crowd.SecondsInPlace(player, CampRadius) < 1.0f || Time::time >= flankUntil) {
            crowd.EndFlank(transform);
            holdOpenUntil = Time::time + FlankHoldSeconds;
            nextFlankTime = Time::time + FlankRestSeconds;
            Enter(State::Attack);
        }
        TurnToward(sees ? player.position() : transform->position() + mover.Heading(), dt);
        if (sees) FireWhenReady(player, true);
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
        Crouch(false);
        const float distance =
            Vector3::Distance(Flat(transform->position()), Flat(player.position()));
        const float stop = difficulty.attackRange * (sees ? 0.45f : 0.1f);
        if (!sees || distance > stop)
            mover.MoveTo(*transform, body.get(), sees ? player.position() : lastKnownPosition, stop,
                         speed, dt);
        else
            mover.KeepApart(*transform, body.get(), speed, dt);
        state = sees && distance <= difficulty.attackRange ? State::Attack : State::Chase;
        TurnToward(lastKnownPosition, dt);
        if (sees) FireWhenReady(player, true);
        break;
    }
    }
}

void EnemyAI::FightInCover(const Transform& player, bool sees, float dt) {
    const float speed = difficulty.moveSpeed;
    // The player moved round it: this spot no longer hides it.
    if (Time::time >= coverCheckAt) {
        coverCheckAt = Time::time + 1.5f;
        const Vector3 playerEyes = player.position() + Vector3{0, PlayerEyeHeight, 0};
        if (!BlockedByArena(playerEyes, coverPoint + Vector3{0, 0.8f, 0}) &&
            !PickCover(player, false)) {
            Enter(State::Attack);
            return;
        }
    }
    const bool reloading = reloadEndTime > 0;
    if (reloading && Time::time >= reloadEndTime) {
        reloadEndTime = 0;
        clip = ClipShots;
    }
    const bool peeking = !reloading && Time::time >= peekAt;
    const Vector3 spot = peeking && !peekByStanding ? peekPoint : coverPoint;
    const bool there = mover.MoveTo(*transform, body.get(), spot, 0.25f, speed, dt);
    Crouch(there && !peeking && peekByStanding);
    TurnToward(lastKnownPosition, dt);
    if (!peeking || !there) return;
    if (sees) {
        FireWhenReady(player, true);
    } else if (Time::time - peekAt > 2.5f) {
        // Nothing to shoot at from here: duck and look again later.
        peekAt = Time::time + Random::Range(0.5f, 1.5f);
    }
    if (burstLeft == 0 && lastShotTime == Time::time) {
        // The burst is over: back behind cover, reloading if the clip runs low.
        const float hide = difficulty.fireInterval * (2.2f - 1.6f * difficulty.aggression);
        peekAt = Time::time + hide * Random::Range(0.7f, 1.3f);
        if (clip < 4) {
            reloadEndTime = Time::time + ReloadSeconds;
            peekAt = std::max(peekAt, reloadEndTime);
        }
    }
}

void EnemyAI::FireWhenReady(const Transform& player, bool sees) {
    if (!sees || Time::time < reactEndTime || Time::time < nextShotTime) return;
    if (reloadEndTime > 0) {
        if (Time::time < reloadEndTime) return;
        reloadEndTime = 0;
        clip = ClipShots;
    }
    if (FriendInTheWay(player)) {
        // It waits for a clear shot rather than hit its own.
        nextShotTime = Time::time + FriendWaitSeconds;
        return;
    }
    const int burst = 2 + static_cast<int>(std::round(difficulty.aggression * 3));
    if (burstLeft == 0) burstLeft = burst;
    Shoot(player);
    --clip;
    // Bursts keep the average rate of fire the difficulty sets.
    const float spacing = --burstLeft > 0 ? ShotSpacing : difficulty.fireInterval * burst;
    nextShotTime = Time::time + spacing * Random::Range(0.8f, 1.2f);
    if (clip <= 0) {
        burstLeft = 0;
        reloadEndTime = Time::time + ReloadSeconds;
    }
}

bool EnemyAI::PickCover(const Transform& player, bool farther) {
    const NavigationGrid& grid = ArenaNavigation::Grid();
    if (grid.IsEmpty() || !Crowd::Get().TakeSearchTurn()) return false;
    const Vector3 here = transform->position();
    const Vector3 threat = player.position();
    const Vector3 playerEyes = threat + Vector3{0, PlayerEyeHeight, 0};
    const float now = Vector3::Distance(Flat(here), Flat(threat));
    std::vector<Vector3> spots = grid.SpotsBesideCover(here, CoverRadius);
    std::sort(spots.begin(), spots.end(), [&](Vector3 a, Vector3 b) {
        return Vector3::Distance(a, here) < Vector3::Distance(b, here);
    });
    const std::size_t stride = std::max<std::size_t>(1, spots.size() / CoverCandidates);
    for (std::size_t i = 0; i < spots.size(); i += stride) {
        const Vector3 spot = spots[i];
        const float range = Vector3::Distance(Flat(spot), Flat(threat));
        if (range < 4.0f || range > difficulty.attackRange) continue;
        if (farther && range < now + 3.0f) continue;
        // Another holds it, or is on the way there.
        if (!Crowd::Get().IsFree(spot, EnemyMover::SeparationRadius, transform)) continue;
        // Hidden while crouched there...
        if (!BlockedByArena(playerEyes, spot + Vector3{0, 0.8f, 0})) continue;
        // ...and a way to look out: standing up over low cover, or a step to the side.
        const Vector3 standingEyes =
            spot + Vector3{0, headStanding.y > 0 ? headStanding.y : 1.6f, 0};
        if (!BlockedByArena(playerEyes, standingEyes)) {
            coverPoint = spot;
            peekByStanding = true;
            Crowd::Get().Claim(transform, spot);
            return true;
        }
        const Vector3 side = Vector3::Cross(Vector3::up(), Flat(threat - spot)).normalized();
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 peek = spot + side * (1.0f * sign);
            if (grid.IsBlocked(peek) || !grid.IsClearLine(spot, peek)) continue;
            if (BlockedByArena(playerEyes, peek + Vector3{0, 1.6f, 0})) continue;
            coverPoint = spot;
            peekPoint = peek;
            peekByStanding = false;
            Crowd::Get().Claim(transform, spot);
            return true;
        }
    }
    return false;
}

bool EnemyAI::PickFlank(const Transform& player) {
    const NavigationGrid& grid = ArenaNavigation::Grid();
    if (grid.IsEmpty() || !Crowd::Get().TakeSearchTurn()) return false;
    const Vector3 threat = Flat(player.position());
    const Vector3 facing = Flat(player.forward()).normalized();
    const Vector3 playerEyes = player.position() + Vector3{0, PlayerEyeHeight, 0};
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (const Vector3& p : grid.OpenPointsNear(player.position(), 10.0f)) {
        const Vector3 from = Flat(p) - threat;
        const float range = from.magnitude();
        if (range < 5.0f) continue;
        // Off to the side of where the player looks.
        const float angle = Vector3::Angle(facing, from);
        if (angle < 65.0f || angle > 130.0f) continue;
        const float distance = Vector3::Distance(Flat(p), Flat(transform->position()));
        if (best && distance >= bestDistance) continue;
        if (BlockedByArena(p + Vector3{0, 1.6f, 0}, playerEyes)) continue;
        best = p;
        bestDistance = distance;
    }
    if (!best) return false;
    flankPoint = *best;
    return true;
}

Vector3 EnemyAI::FreeSpotNear(Vector3 around, float radius) const {
    const NavigationGrid& grid = ArenaNavigation::Grid();
    Crowd& crowd = Crowd::Get();
    if (grid.IsEmpty() || crowd.IsFree(around, EnemyMover::SeparationRadius, transform))
        return around;
    std::vector<Vector3> spots = grid.OpenPointsNear(around, radius);
    std::sort(spots.begin(), spots.end(), [&](Vector3 a, Vector3 b) {
        return Vector3::Distance(a, around) < Vector3::Distance(b, around);
    });
    for (const Vector3& spot : spots)
        if (crowd.IsFree(spot, EnemyMover::SeparationRadius, transform)) return spot;
    return around;
}

void EnemyAI::Stroll(float dt) {
    Crowd& crowd = Crowd::Get();
    Crouch(false);
    if (Time::time < strollAt) {
        mover.KeepApart(*transform, body.get(), difficulty.moveSpeed, dt);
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
    const bool there =
        mover.MoveTo(*transform, body.get(), strollTarget, 0.3f, difficulty.moveSpeed * 0.5f, dt);
    if (mover.Heading().sqrMagnitude() > 0) TurnToward(transform->position() + mover.Heading(), dt);
    if (there || ArenaNavigation::Grid().IsBlocked(strollTarget)) {
        strollTarget = Vector3::zero();
        strollAt = Time::time + Random::Range(2.5f, 6.0f);
    }
}

void EnemyAI::TurnToward(Vector3 point, float dt) {
    const Vector3 to = point - transform->position();
    if (Vector3{to.x, 0, to.z}.sqrMagnitude() < 1e-4f) return;
    const float target = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float current = transform->eulerAngles().y;
    const float step = Mathf::Clamp(Mathf::DeltaAngle(current, target), -difficulty.turnSpeed * dt,
                                    difficulty.turnSpeed * dt);
    if (std::fabs(step) > 1e-4f) transform->SetRotation(Quaternion::Euler(0, current + step, 0));
}

void EnemyAI::Crouch(bool down) {
    if (down == crouching) return;
    crouching = down;
    const float drop = down ? CrouchDrop : 0.0f;
    if (headBox) eyes->localPosition = headStanding - Vector3{0, drop, 0};
    if (auto* box = dynamic_cast<BoxCollider*>(body.get())) {
        box->size = bodySize - Vector3{0, drop, 0};
        box->center = bodyCentre - Vector3{0, drop / 2, 0};
    }
}

Vector3 EnemyAI::Muzzle() const {
    return muzzleFlash ? muzzleFlash->transform->position() : eyes->position();
}

bool EnemyAI::FriendInTheWay(const Transform& player) const {
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, PlayerChestHeight, 0};
    QueryFilter filter;
    filter.ignore = transform;
    const auto hit = Physics::Raycast(from, aim - from, Vector3::Distance(from, aim), filter);
    return hit && hit->collider->attachedRigidbody() && !hit->transform()->IsChildOf(&player);
}

void EnemyAI::Shoot(const Transform& player) {
    lastShotTime = Time::time;
    const Vector3 from = Muzzle();
    const Vector3 aim = player.position() + Vector3{0, PlayerChestHeight, 0};
    const float distance = Vector3::Distance(from, aim);
    // Sure-footed up close, half as good at the edge of its range.
    const float falloff =
        1.0f - 0.5f * Mathf::Clamp01(distance / std::max(1.0f, difficulty.attackRange));
    Vector3 direction = aim - from;
    if (Random::value() >= difficulty.hitChance * falloff) {
        // A miss goes wide of the player, to one side, a little high or low.
        const Vector3 side = Vector3::Cross(Vector3::up(), Flat(direction)).normalized();
        const float sideways =
            (Random::value() < 0.5f ? -1.0f : 1.0f) * Random::Range(MissSideMin, MissSideMax);
        direction = aim + side * sideways + Vector3{0, Random::Range(MissLow, MissHigh), 0} - from;
    }
    QueryFilter filter;
    filter.ignore = transform;
    const float range = difficulty.sightRange + 5.0f;
    auto hit = Physics::Raycast(from, direction, range, filter);
    const Vector3 end = hit ? hit->point : from + direction.normalized() * range;
    if (hit && hit->transform()->IsChildOf(&player))
        FPSPlayer::Instance->ApplyDamage(difficulty.damage, eyes->position());
    Tracers::Show(from, end, Tracers::EnemyColor);
    ShooterEvents::Shot.Invoke({Fighter::Enemy, GunShape::AssaultRifle, from, end});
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
