/*
 * Turns distance walked and landings into footstep events, each carrying the surface a short
 * downward ray finds, with Painted as the fallback.
 */
#include "kit/shooter/ShooterEvents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace {
// How far above the feet the ray starts, and how far below them it still finds ground.
constexpr float RayAbove = 0.3f, RayBelow = 0.5f;
} // namespace

Surface SurfaceOf(const Collider& collider) {
    const auto* picture = collider.gameObject->GetComponent<BoxRenderer>();
    return picture ? picture->surface : Surface::Painted;
}

Surface SurfaceBelow(Vector3 point) {
    QueryFilter solidOnly;
    solidOnly.bodies = false;
    const auto hit = Physics::Raycast(point + Vector3{0, RayAbove, 0}, Vector3::down(),
                                      RayAbove + RayBelow, solidOnly);
    return hit && hit->collider ? SurfaceOf(*hit->collider) : Surface::Painted;
}

void Footsteps::Walk(Vector3 feet, float metres) {
    travelled += metres;
    if (travelled < stride) return;
    // Takes off whole strides and carries the rest over: 5 m at a 2 m stride leaves 1 m and raises
    // one step, not two.
    travelled -= stride * static_cast<float>(static_cast<int>(travelled / stride));
    ShooterEvents::Footstep.Invoke(who, feet, SurfaceBelow(feet));
}

void Footsteps::Land(Vector3 feet) {
    // Starts a fresh stride, so no walking step follows right behind the landing.
    travelled = 0;
    ShooterEvents::Footstep.Invoke(who, feet, SurfaceBelow(feet));
}
