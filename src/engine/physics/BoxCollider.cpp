/*
 * Builds the collider's world-space oriented box from its transform, keeping the axes unit length
 * and putting all scale into the half extents.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/core/Transform.hpp"

#include <cmath>

OrientedBox BoxCollider::ComputeWorldBox() const {
    OrientedBox world;
    Quaternion rotation = transform->rotation();
    Vector3 scale = transform->lossyScale();
    world.center = transform->TransformPoint(center);
    world.axes = {rotation * Vector3::right(), rotation * Vector3::up(),
                  rotation * Vector3::forward()};
    const Vector3& s = size;
    // Mirroring scales must not give negative extents: size 2 at scale -3 gives 3.
    world.halfExtents =
        Vector3(std::fabs(s.x * scale.x), std::fabs(s.y * scale.y), std::fabs(s.z * scale.z)) *
        0.5f;
    return world;
}
