#include "kit/shooter/EnemyAI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <cmath>

namespace {
constexpr float EyeHeight = 1.5f;
constexpr float FlashSeconds = 0.06f;
constexpr float AlertAfterHitSeconds = 3.0f;
constexpr float SearchSeconds = 6.0f;
} // namespace

void EnemyAI::Start() {
    if (!damage) damage = GetComponent<CharacterDamage>();
    if (!eyes) eyes = transform;
}

void EnemyAI::Update() {
    const float dt = Time::deltaTime;
    if (muzzleFlash) muzzleFlash->SetEnabled(Time::time - lastShotTime < FlashSeconds);
    if (dt <= 0.0f || !damage || damage->IsDead() || damage->good) return;
    FPSPlayer* player = FPSPlayer::Instance.get();
    if (!player || player->IsDead() || !player->gameObject->activeInHierarchy()) {
        state = State::Idle;
        return;
    }
    const Vector3 playerEyes = player->transform->position() + Vector3{0, EyeHeight, 0};
    const bool shotRecently =
        damage->lastHitTime >= 0 && Time::time - damage->lastHitTime < AlertAfterHitSeconds;

    if (SeesPlayer(playerEyes)) {
        if (state == State::Idle || state == State::Search)
            nextShotTime = Time::time + difficulty.reactionTime;
        lastKnownPosition = player->transform->position();
        const float distance = Vector3::Distance(transform->position(), lastKnownPosition);
        state = distance > difficulty.attackRange ? State::Chase : State::Attack;
    } else if (shotRecently && state == State::Idle) {
        lastKnownPosition = damage->lastAttackerPosition;
        state = State::Search;
        searchEndTime = Time::time + SearchSeconds;
    } else if (state == State::Chase || state == State::Attack) {
        state = State::Search;
        searchEndTime = Time::time + SearchSeconds;
    }

    switch (state) {
    case State::Idle:
        break;
    case State::Chase:
        WalkToward(lastKnownPosition, difficulty.attackRange * 0.6f, dt);
        break;
    case State::Attack:
        // Keep closing in a little: a fight at the edge of its range is dull.
        WalkToward(lastKnownPosition, difficulty.attackRange * 0.45f, dt);
        if (Time::time >= nextShotTime) Shoot(playerEyes);
        break;
    case State::Search:
        WalkToward(lastKnownPosition, 1.0f, dt);
        if (Time::time >= searchEndTime) state = State::Idle;
        break;
    }
}

bool EnemyAI::SeesPlayer(Vector3 playerEyes) const {
    const Vector3 from = eyes->position();
    const Vector3 toPlayer = playerEyes - from;
    const float distance = toPlayer.magnitude();
    if (distance > difficulty.sightRange) return false;
    const bool alerted =
        state != State::Idle ||
        (damage->lastHitTime >= 0 && Time::time - damage->lastHitTime < AlertAfterHitSeconds);
    const Vector3 flat{toPlayer.x, 0, toPlayer.z};
    if (!alerted && Vector3::Angle(transform->forward(), flat) > difficulty.fieldOfView * 0.5f)
        return false;
    QueryFilter filter;
    filter.ignore = transform;
    auto hit = Physics::Raycast(from, toPlayer, distance + 0.5f, filter);
    return hit && hit->transform()->IsChildOf(FPSPlayer::Instance->transform);
}

void EnemyAI::TurnToward(Vector3 point, float dt) {
    const Vector3 to = point - transform->position();
    if (Vector3{to.x, 0, to.z}.sqrMagnitude() < 1e-4f) return;
    const float target = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float current = transform->eulerAngles().y;
    const float step = Mathf::Clamp(Mathf::DeltaAngle(current, target), -difficulty.turnSpeed * dt,
                                    difficulty.turnSpeed * dt);
    transform->SetRotation(Quaternion::Euler(0, current + step, 0));
}

void EnemyAI::WalkToward(Vector3 point, float stopDistance, float dt) {
    TurnToward(point, dt);
    Vector3 to = point - transform->position();
    to.y = 0;
    const float distance = to.magnitude();
    if (distance <= stopDistance) return;
    const Vector3 step =
        to / distance * std::min(difficulty.moveSpeed * dt, distance - stopDistance);
    if (body)
        Physics::MoveAndSlide(body.get(), step);
    else
        transform->SetPosition(transform->position() + step);
}

void EnemyAI::Shoot(Vector3 playerEyes) {
    lastShotTime = Time::time;
    nextShotTime = Time::time + difficulty.fireInterval * Random::Range(0.75f, 1.25f);
    const float distance = Vector3::Distance(eyes->position(), playerEyes);
    // Sure-footed up close, half as good at the edge of its range.
    const float falloff =
        1.0f - 0.5f * Mathf::Clamp01(distance / std::max(1.0f, difficulty.attackRange));
    if (Random::value() < difficulty.hitChance * falloff)
        FPSPlayer::Instance->ApplyDamage(difficulty.damage, eyes->position());
}
