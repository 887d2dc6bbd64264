/*
 * Moves an enemy's body using the parts handed over by Fit. Walking and keeping apart are passed
 * to the mover, while turning and crouching write the transform and hit boxes directly. Fit
 * records the upright pose and Crouch works from that record, so Fit has to run first, with the
 * enemy standing.
 */
#include "kit/shooter/enemy/EnemyMotion.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "kit/shooter/EnemyFigure.hpp"

#include <cmath>

void EnemyMotion::Fit(Transform* rootTransform, Collider* solid, Transform* head) {
    root = rootTransform;
    body = solid;
    eyes = head;
    if (head != rootTransform) {
        headBox = head->gameObject->GetComponent<BoxCollider>();
        headStanding = head->localPosition;
    }
    if (auto* box = dynamic_cast<BoxCollider*>(solid)) {
        bodyBox = box;
        bodyCentre = box->center;
        bodySize = box->size;
    }
}

bool EnemyMotion::MoveTo(Vector3 goal, float stopDistance, float speed, float dt) {
    return mover.MoveTo(*root, body.get(), goal, stopDistance, speed, dt);
}

void EnemyMotion::KeepApart(float speed, float dt) {
    mover.KeepApart(*root, body.get(), speed, dt);
}

void EnemyMotion::TurnToward(Vector3 point, float degreesPerSecond, float dt) {
    const Vector3 to = point - root->position();
    // A point straight above or below gives no direction to face. The limit is on the square, so
    // it means 0.01 units.
    if (Vector3{to.x, 0, to.z}.sqrMagnitude() < 1e-4f) return;
    const float target = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float current = root->eulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20. At 180 degrees a second
    // and dt 0.05 that is cut to 9, giving 359.
    const float step = Mathf::Clamp(Mathf::DeltaAngle(current, target), -degreesPerSecond * dt,
                                    degreesPerSecond * dt);
    if (std::fabs(step) > 1e-4f) root->SetRotation(Quaternion::Euler(0, current + step, 0));
}

void EnemyMotion::Crouch(bool down) {
    if (down == crouching) return;
    crouching = down;
    const float drop = down ? EnemyFigures::CrouchDrop : 0.0f;
    if (headBox) eyes->localPosition = headStanding - Vector3{0, drop, 0};
    if (bodyBox) {
        bodyBox->size = bodySize - Vector3{0, drop, 0};
        // Half the drop keeps the feet in place: height 2 at centre 1, lowered by 0.6, becomes 1.4
        // at 0.7, its bottom still at 0.
        bodyBox->center = bodyCentre - Vector3{0, drop / 2, 0};
    }
}

float EnemyMotion::StandingEyeHeight() const {
    return headStanding.y > 0 ? headStanding.y : EnemyFigures::HeadHeight;
}
