/*
 * Settles one bullet in a single call: a ray from the shooter, a second look for an NPC near the
 * aim when that ray meets no living one, then a surface impact or a flesh impact with damage.
 * LiveHitBox decides in both stages what counts as an NPC, so a dead body takes the hit as plain
 * surface. Effects and events go out before the damage is applied.
 */
#include "kit/shooter/HitscanShot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/IfPresent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/HitBox.hpp"
#include "kit/shooter/ShooterEvents.hpp"
#include "kit/shooter/WeaponEffects.hpp"

#include <optional>

namespace {
HitBox* LiveHitBox(const RaycastHit& hit) {
    auto* box = hit.collider ? hit.collider->gameObject->GetComponent<HitBox>() : nullptr;
    return box && box->character && !box->character->IsDead() ? box : nullptr;
}

// The body hit box nearest the ray's direction within the assist cone that the shooter can
// actually see; friendly NPCs get no help.
std::optional<RaycastHit> AssistTarget(Vector3 origin, Vector3 direction, float range,
                                       const QueryFilter& filter, float assistDegrees) {
    std::optional<RaycastHit> best;
    // Starts at the full cone and shrinks to the angle of each target accepted: with 5 degrees
    // allowed, a body at 3 replaces one at 4, and one at 3.5 is then passed over.
    float bestAngle = assistDegrees;
    for (HitBox* box : HitBox::All()) {
        if (box->head || !box->character || box->character->IsDead() || box->character->good)
            continue;
        auto* collider = box->gameObject->GetComponent<Collider>();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const Vector3 toBody = collider->bounds().center - origin;
        const float angle = Vector3::Angle(direction, toBody);
        if (angle > bestAngle || toBody.magnitude() > range) continue;
        // The ray towards the body's centre may meet another hit box of the same character first.
        // That still counts as seen, and the hit kept is that box's, so an assisted shot can be a
        // headshot.
        auto sight = Physics::Raycast(origin, toBody, range, filter);
        HitBox* seen = sight ? LiveHitBox(*sight) : nullptr;
        if (!seen || seen->character != box->character) continue;
        best = sight;
        bestAngle = angle;
    }
    return best;
}
} // namespace

ShotResult HitscanShot::Fire(Vector3 origin, Vector3 direction, float range, float damage,
                             const Transform* shooter, float assistDegrees, float headshotScale) {
    QueryFilter filter;
    filter.ignore = shooter;
    ShotResult result;
    auto hit = Physics::Raycast(origin, direction, range, filter);
    // A wall or a dead body in the way still lets assist try; if it finds nobody, the first hit
    // stands.
    if (!(hit && LiveHitBox(*hit)) && assistDegrees > 0) {
        if (auto assisted = AssistTarget(origin, direction, range, filter, assistDegrees)) {
            hit = assisted;
            result.assisted = true;
        }
    }
    if (!hit) return result;
    result.hitSomething = true;
    result.point = hit->point;
    HitBox* box = LiveHitBox(*hit);
    if (!box) {
        IfPresent(&WeaponEffects::ImpactSurface, hit->point, hit->normal);
        ShooterEvents::SurfaceHit.Invoke(hit->point, hit->collider ? SurfaceOf(*hit->collider)
                                                                   : Surface::Painted);
        return result;
    }
    result.character = box->character;
    result.headshot = box->head;
    IfPresent(&WeaponEffects::ImpactFlesh, hit->point);
    ShooterEvents::FleshHit.Invoke(hit->point, box->head);
    box->character->ApplyDamage(box->head ? damage * headshotScale : damage, box->head, origin);
    return result;
}
